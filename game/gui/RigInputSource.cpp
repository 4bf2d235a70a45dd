/*
 * Turns two named input axes into camera view motion, each scaled by its own sensitivity from the
 * settings entity fetched in Awake. While control is off, both read zero.
 */
#include "game/gui/RigInputSource.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/SaveEntities.h"
#include "game/economy/SettingsSaveEntity.h"

namespace App::Camera {

void RigInputSource::Awake() {
    if (auto* saves = ServiceLocator::Get<SaveSystem::SaveEntities>(false)) settingsSave = saves->SettingsSave();
}

float RigInputSource::Sensitivity(bool x) const {
    // With no save service at Awake the entity stays null, and both axes share this default.
    if (!settingsSave) return SaveSystem::SettingsSaveEntity::DefaultSensitivity;
    return x ? settingsSave->screenSensitivyX : settingsSave->screenSensitivyY;
}

float RigInputSource::ViewX() const {
    if (!controlled) return 0.0f;
    return GetWorld().Slot<Engine::Input>().GetAxis(horizontalAxis) * Sensitivity(true);
}

float RigInputSource::ViewY() const {
    if (!controlled) return 0.0f;
    return GetWorld().Slot<Engine::Input>().GetAxis(verticalAxis) * Sensitivity(false);
}

}  // namespace App::Camera
