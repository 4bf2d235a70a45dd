#pragma once
// Device-wide settings, shared by every title: the camera sensitivities.
#include "game/economy/AbstractSaveEntity.h"

namespace App::SaveSystem {

class SettingsSaveEntity : public AbstractSaveEntity {
public:
    static constexpr float DefaultSensitivity = 0.38f;
    // What the options' sliders can store; a stored value outside it is refused for the default.
    static constexpr float MinSensitivity = 0.15f;
    static constexpr float MaxSensitivity = 1.0f;

    SettingsSaveEntity(const std::string& parentKey, const std::string& key) : AbstractSaveEntity(parentKey, key) {}

    float screenSensitivyX = DefaultSensitivity;
    float screenSensitivyY = DefaultSensitivity;

    void Delete() override;
    void Dump() override;
    void SaveData(bool includeChildren) override;
    void LoadData() override;
};

}  // namespace App::SaveSystem
