#pragma once
// The flashing light bar of a police or service vehicle: while it runs, the two lights swap their brightness back
// and forth (one glows as the other fades, a full swing every 1 / `speed` s) and the siren wails; stopped, both
// lights are off and the siren is silent. The bar starts dark: its lights and this component start disabled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class AudioSource;
class Light;
}  // namespace Engine

namespace App::Vehicles::Sirene {

class SireneController : public Engine::Behaviour {
public:
    // Designer data.
    Engine::Ref<Engine::Light> light1;
    Engine::Ref<Engine::Light> light2;
    float speed = 1.0f;
    float maxLightIntensity = 1.0f;
    // The siren's sound, optional.
    Engine::Ref<Engine::AudioSource> sound;

    float direction = 1.0f;
    float current = 0.0f;

    void Run();
    void Stop();
    bool Running() const { return shown; }

    void Update() override;

private:
    void Apply();
    bool shown = false;
};

}  // namespace App::Vehicles::Sirene
