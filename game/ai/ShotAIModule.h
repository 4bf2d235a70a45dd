#pragma once
// Gunfight with the player: close in until the player is within ShootableDistance and can be hit from where the
// character stands, then stand, face the player and fire, holding the trigger and pressing it once every
// shotInterval (the first press at once). The guns never run dry.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/ai/AbstractAIScript.h"
#include "game/core/DurationTimer.h"
#include "game/weapons/GunType.h"

namespace Engine {
class GameObject;
class NavMeshAgent;
}  // namespace Engine
namespace App::Weapons {
class ShotController;
}

namespace App::AI {

class AIScanner;
class NavmeshWalker;

class ShotAIModule : public AbstractAIScript {
public:
    static constexpr float ShootableDistance = 15.0f;
    static constexpr int EndlessAmmo = 2147483647;
    // Where on the player the muzzle points, above the player's feet.
    static constexpr Engine::Vec3 AimHeight{0.0f, 1.2f, 0.0f};

    float shotInterval = 1.0f;
    // The gun this character fights with; Unknown for an unarmed one. Drawn from its guns on every recycle of a
    // non-civilian.
    GunType gunType = GunType::Unknown;
    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Ref<Weapons::ShotController> shotController;
    Engine::Ref<NavmeshWalker> walker;
    Engine::Ref<AIScanner> scanner;
    DurationTimer shotTimer;

    // The current player character, looked up at each use.
    Engine::GameObject* PlayerObject() const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace App::AI
