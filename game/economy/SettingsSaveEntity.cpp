#include "game/economy/SettingsSaveEntity.h"

#include "engine/core/Log.h"

namespace App::SaveSystem {

void SettingsSaveEntity::LoadData() {
    screenSensitivyX = GetFloat("screenSensitivyX", DefaultSensitivity);
    screenSensitivyY = GetFloat("screenSensitivyY", DefaultSensitivity);
}

void SettingsSaveEntity::SaveData(bool) {
    SaveParam("screenSensitivyX", screenSensitivyX);
    SaveParam("screenSensitivyY", screenSensitivyY);
}

void SettingsSaveEntity::Delete() {
    DeleteParam("screenSensitivyX");
    DeleteParam("screenSensitivyY");
}

void SettingsSaveEntity::Dump() {
    Engine::Log::Info(EntityKey() + " screenSensitivyX: " + Text(screenSensitivyX) +
                      ", screenSensitivyY: " + Text(screenSensitivyY));
}

}  // namespace App::SaveSystem
