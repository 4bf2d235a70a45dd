#pragma once
// Shows the blood pool under a humanoid for a few seconds after it dies.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/DurationTimer.h"
#include "game/spawn/IResetable.h"

namespace App {

class Health;

class DeathBloodManager : public Engine::Behaviour, public Spawn::IResetable {
public:
    static constexpr float ShowDuration = 3.0f;

    Engine::Ref<Engine::GameObject> bloodObject;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // The recycling reset: the blood goes and the manager sleeps.
    void ResetStates() override;

private:
    void OnDied();
    void ShowBlood(bool show);

    Engine::Ref<Health> health;
    int dieSubscription = 0;
    DurationTimer hideBloodTimer{false};
};

}  // namespace App
