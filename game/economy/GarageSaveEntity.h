#pragma once
// What is parked in one garage: whether a vehicle is inside and its template id.
#include "game/economy/AbstractSaveEntity.h"

namespace App::SaveSystem {

class GarageSaveEntity : public AbstractSaveEntity {
public:
    GarageSaveEntity(const std::string& parentKey, const std::string& key) : AbstractSaveEntity(parentKey, key) {}

    bool vehicleInside = false;
    std::string vehicleTid;

    void Delete() override;
    void Dump() override;
    void SaveData(bool includeChildren) override;
    void LoadData() override;
};

}  // namespace App::SaveSystem
