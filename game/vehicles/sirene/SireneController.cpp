/*
 * Run and Stop switch the lights, the sound and the component's own updates together, while Update
 * moves `current` between 0 and 1 and Apply shares it out. Stop leaves `current` and `direction`
 * as they are, so the next Run resumes the swing where it broke off.
 */
#include "game/vehicles/sirene/SireneController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"

namespace App::Vehicles::Sirene {

namespace {
void Switch(Engine::Light* light, bool on) {
    if (light && light->IsEnabled() != on) light->SetEnabled(on);
}
}  // namespace

void SireneController::Run() {
    shown = true;
    SetEnabled(true);
    Switch(light1.Get(), true);
    Switch(light2.Get(), true);
    Apply();
    if (Engine::AudioSource* siren = sound.Get(); siren && !siren->IsPlaying()) siren->Play();
}

void SireneController::Stop() {
    shown = false;
    Switch(light1.Get(), false);
    Switch(light2.Get(), false);
    if (Engine::AudioSource* siren = sound.Get()) siren->Stop();
    SetEnabled(false);
}

void SireneController::Update() {
    if (!shown) return;
    current += GetWorld().GetTime().DeltaTime() * speed * direction;
    // Clamping before turning round keeps both intensities from leaving their range after a long
    // frame.
    if (current >= 1.0f) {
        current = 1.0f;
        direction = -1.0f;
    } else if (current <= 0.0f) {
        current = 0.0f;
        direction = 1.0f;
    }
    Apply();
}

void SireneController::Apply() {
    if (Engine::Light* a = light1.Get()) a->SetIntensity(maxLightIntensity * current);
    // With `current` at 0.25 and a maximum of 1, the lights get 0.25 and 0.75.
    if (Engine::Light* b = light2.Get()) b->SetIntensity(maxLightIntensity * (1.0f - current));
}

}  // namespace App::Vehicles::Sirene
