/*
 * Keeps two sensitivities in the store and lets a loaded value through only after a range check.
 * The parameter names are part of the stored data: loading, saving and deleting must spell them
 * alike, or earlier values are no longer found.
 */
#include "game/economy/SettingsSaveEntity.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace App::SaveSystem {

namespace {
// A sensitivity of 1e38 would turn the camera's angles into NaN for good.
float Sensitivity(const std::string& entityKey, const char* name, float stored) {
    // Both limits are accepted. NaN fails both comparisons and so is replaced as well. A stored
    // 0.15 passes, while 1.2 is logged and becomes 0.38.
    if (stored >= SettingsSaveEntity::MinSensitivity && stored <= SettingsSaveEntity::MaxSensitivity) return stored;
    char text[160];
    // snprintf cuts the message to the buffer, so a long entity key shortens the log line and
    // cannot overrun it.
    std::snprintf(text, sizeof text, "Saved %s %g of '%s' is outside %g..%g; using %g.", name, stored,
                  entityKey.c_str(), SettingsSaveEntity::MinSensitivity, SettingsSaveEntity::MaxSensitivity,
                  SettingsSaveEntity::DefaultSensitivity);
    Engine::Log::Error(text);
    return SettingsSaveEntity::DefaultSensitivity;
}
}  // namespace

void SettingsSaveEntity::LoadData() {
    screenSensitivyX = Sensitivity(EntityKey(), "screenSensitivyX", GetFloat("screenSensitivyX", DefaultSensitivity));
    screenSensitivyY = Sensitivity(EntityKey(), "screenSensitivyY", GetFloat("screenSensitivyY", DefaultSensitivity));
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
