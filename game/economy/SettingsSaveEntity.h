#pragma once
// Device-wide settings, shared by every title: the camera sensitivities.
#include "game/economy/AbstractSaveEntity.h"

namespace App::SaveSystem {

class SettingsSaveEntity : public AbstractSaveEntity {
public:
    static constexpr float DefaultSensitivity = 0.38f;

    SettingsSaveEntity(const std::string& parentKey, const std::string& key) : AbstractSaveEntity(parentKey, key) {}

    float screenSensitivyX = DefaultSensitivity;
    float screenSensitivyY = DefaultSensitivity;

    void Delete() override;
    void Dump() override;
    void SaveData(bool includeChildren) override;
    void LoadData() override;
};

}  // namespace App::SaveSystem
