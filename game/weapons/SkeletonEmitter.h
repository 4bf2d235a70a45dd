#pragma once
// Turns a person killed by fire or by the laser eyes into a skeleton: one second after the death (with a fire
// burning on the body meanwhile), a skeleton from the pool takes the body's place, every mapped bone posed as
// the dead body's, burned when fire killed; the body goes back to the pedestrians' pool. A body killed otherwise
// that still burns gets the plain skeleton the same way.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "game/core/DurationTimer.h"
#include "game/spawn/IResetable.h"
#include "game/weapons/SkeletonMappingAsset.h"

namespace Engine {
class Animator;
}
namespace App {
class Health;
}
namespace App::Spawn {
class Resetor;
class SmartPooler;
class EnemyPooler;
}  // namespace App::Spawn

namespace App::Player::SkeletonEffect {

class HumanFireManager;

class SkeletonEmitter : public Engine::Behaviour, public Spawn::IResetable {
public:
    static constexpr float EmitDelay = 1.0f;

    // Designer data: the mapping asset, and where the fire sits on the body.
    Engine::AssetRef<SkeletonMappingAsset> mappingSkeleton;
    Engine::Ref<Engine::Transform> fireParent;

    void ResetStates() override;
    // The skeleton most recently emitted, for whoever wants to see it.
    Engine::GameObject* LastSkeleton() const { return lastSkeleton.Get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnDie();
    void BeginEmission();
    void Emit();
    bool EmissionRunning() const { return emitTimer.Running(); }

    std::vector<SkeletonMappingItem> mapping;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Spawn::Resetor> resetor;
    Engine::Ref<Health> health;
    Engine::Ref<HumanFireManager> fireManager;
    Engine::Ref<Spawn::SmartPooler> smartPooler;
    Engine::Ref<Spawn::EnemyPooler> enemyPooler;
    DurationTimer emitTimer;
    Engine::Ref<Engine::GameObject> fire;
    Engine::Ref<Engine::GameObject> lastSkeleton;
    int dieToken = 0;
};

}  // namespace App::Player::SkeletonEffect
