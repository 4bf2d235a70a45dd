#pragma once
// On the laser beam object (a trigger volume along its +z, stretched to the aim point): every physics step it
// burns what stays in it, people 30 points, vehicles, lamps and damage redirects 70, and shakes a vehicle or a
// lamp now and then. Anything of those kinds that has no health to burn is passed over.
#include "engine/core/Component.h"

namespace App {
class Health;
}

namespace App::Player {

class laser : public Engine::Behaviour {
public:
    static constexpr float PersonDamage = 30.0f;
    static constexpr float ObjectDamage = 70.0f;
    static constexpr float ShakeForce = 250.0f;

    // Burns of living targets so far, for the run report.
    int Hits() const { return hits; }
    float DamageDealt() const { return damageDealt; }

    void OnTriggerStay(Engine::Collider& other) override;
    void LateUpdate() override;

private:
    void Burn(Engine::GameObject& target, Health* health, float amount);

    int hits = 0;
    float damageDealt = 0.0f;
};

}  // namespace App::Player
