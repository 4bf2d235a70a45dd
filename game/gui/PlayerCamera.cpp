/*
 * Loads the saved camera settings into the sliders and applies them, then keeps settings and
 * camera in step with the sliders. Awake fetches the settings entity; Start uses it, finds the
 * main camera and subscribes to the sliders last. From then on each slider move goes through one
 * of the two change handlers, which apply the value and store it.
 */
#include "game/gui/PlayerCamera.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISlider.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/GameStore.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/economy/SaveEntities.h"
#include "game/economy/SettingsSaveEntity.h"

namespace App::Camera {

using SaveSystem::SettingsSaveEntity;

void PlayerCamera::Awake() {
    if (auto* saves = ServiceLocator::Get<SaveSystem::SaveEntities>()) settingsSave = saves->SettingsSave();
}

float PlayerCamera::StoredSight() {
    Engine::KeyValueStore* store = GameStore::Get();
    if (!store) return DefaultSight;
    const float sight = store->GetFloat(SightKey, DefaultSight);
    // Written as a test for the good range, so a NaN fails it too and ends in the default.
    if (sight >= MinSight && sight <= MaxSight) return sight;
    char text[120];
    std::snprintf(text, sizeof text, "Saved %s %g is outside %g..%g; using %g.", SightKey, sight, MinSight, MaxSight,
                  DefaultSight);
    Engine::Log::Error(text);
    return DefaultSight;
}

void PlayerCamera::Start() {
    GetWorld().Slot<Engine::Input>().SetCursorVisible(visibleMouseCursor);
    // Without a settings entity the default sensitivity serves for both axes, and later moves
    // still change the speeds but are not saved.
    const float storedX = settingsSave ? settingsSave->screenSensitivyX : SettingsSaveEntity::DefaultSensitivity;
    const float storedY = settingsSave ? settingsSave->screenSensitivyY : SettingsSaveEntity::DefaultSensitivity;
    if (Engine::UISlider* y = SensitivityAxisY.Get()) {
        y->SetValue(storedY);
        if (Engine::UISlider* x = SensitivityAxisX.Get()) x->SetValue(storedX);
    }
    // A stored sensitivity of 0.5, for example, gives a speed of 0.5 x 400 = 200.
    xSpeed = storedX * SpeedPerSensitivity;
    ySpeed = storedY * SpeedPerSensitivity;
    if (Engine::GameObject* main = ServiceLocator::GetTaggedObject(Tags::MainCamera))
        Cam.Reset(GetComponentSafe<Engine::Camera>(*main));
    const float sight = StoredSight();
    if (Engine::UISlider* slider = sightofviewSlider.Get()) slider->SetValue(sight);
    if (Engine::Camera* cam = Cam.Get()) cam->SetFarClipPlane(sight * FarClipPerSight);

    // Subscribed only after the stored values are in the sliders, so that filling them does not
    // run the handlers and write the settings back.
    for (Engine::UISlider* s : {SensitivityAxisX.Get(), SensitivityAxisY.Get()})
        if (s) s->onValueChanged.Subscribe(this, [this](float) { OnSensitivityChanged(); });
    if (Engine::UISlider* slider = sightofviewSlider.Get())
        slider->onValueChanged.Subscribe(this, [this](float) { OnSightChanged(); });
}

void PlayerCamera::OnSensitivityChanged() {
    Engine::UISlider* x = SensitivityAxisX.Get();
    Engine::UISlider* y = SensitivityAxisY.Get();
    // Both sliders are needed, because speeds and settings are always written as a pair.
    if (!x || !y) return;
    // A value under the floor is put back and the call ends there, before the speeds or the save
    // are touched. X is checked first, so with both too low this call corrects X alone.
    if (x->Value() < SettingsSaveEntity::MinSensitivity) {
        x->SetValue(SettingsSaveEntity::MinSensitivity);
        return;
    }
    if (y->Value() < SettingsSaveEntity::MinSensitivity) {
        y->SetValue(SettingsSaveEntity::MinSensitivity);
        return;
    }
    ySpeed = y->Value() * SpeedPerSensitivity;
    xSpeed = x->Value() * SpeedPerSensitivity;
    if (!settingsSave) return;
    settingsSave->screenSensitivyX = x->Value();
    settingsSave->screenSensitivyY = y->Value();
    settingsSave->Save(true);
}

void PlayerCamera::OnSightChanged() {
    Engine::UISlider* slider = sightofviewSlider.Get();
    if (!slider) return;
    // The floor comes first: a slider at 0 would otherwise clip the whole world away.
    if (slider->Value() < MinSight) slider->SetValue(MinSight);
    // Read again after the floor, so the camera and the store get the corrected value: a slider
    // pulled to 0 and set back to 0.1 gives a far clip of 0.1 x 500 = 50.
    const float sight = slider->Value();
    if (Engine::Camera* cam = Cam.Get()) cam->SetFarClipPlane(sight * FarClipPerSight);
    if (Engine::KeyValueStore* store = GameStore::Get()) store->SetFloat(SightKey, sight);
}

}  // namespace App::Camera
