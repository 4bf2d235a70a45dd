#pragma once
// Throws grenades and molotovs. A throw shows the grenade in the hand, plays the throw on the animator's grenade
// layer and, at the release moment of the animation, takes the thrown grenade from the pool, pushes it along the
// camera's view and takes one from the stored count. A ragdoll, a vehicle or Stop() cancels a throw without
// using a grenade; so does a change of the selected kind before the release.
//
// On creation the last grenade kind in save order that has grenades is selected (molotovs when there are any);
// from then on the inventory chooses.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TemplateRef.h"
#include "game/player/ICharacterModule.h"
#include "game/weapons/GunType.h"

namespace App::SaveSystem {
class PlayerSaveEntity;
class GunSaveEntity;
}  // namespace App::SaveSystem
namespace App::Player {
class PlayerAnimatorHandler;
class RagdollHelper;
}  // namespace App::Player
namespace App::Spawn {
class SmartPooler;
}

namespace App::Weapons {

// The weapon vocabulary is shared game-wide; code of the weapons names it from here as well.
using App::GunType;

class GrenadeMesh;

class GrenadeThrowController : public Engine::Behaviour, public Player::ICharacterModule {
public:
    static constexpr float LayerSpeed = 7.0f;

    // The selected grenade kind; Unknown when none has grenades left. Written by the inventory.
    GunType grenadeType = GunType::Unknown;
    // Designer data: the push given to a thrown grenade (a force over one physics step).
    float throwForce = 100.0f;

    // A throw is under way, and the kind it started with.
    bool active = false;
    GunType thrownGrenadeType = GunType::Unknown;

    // Nothing being thrown, the character on its feet, and grenades of the selected kind left.
    bool Runnable();
    void Run() override;
    bool Running() const override { return active; }
    void Stop() override;
    void HideActiveGrenadeMesh();
    // The save entry of the selected kind; nothing when none is selected.
    std::shared_ptr<SaveSystem::GunSaveEntity> GetGrenadeSave();
    // Animation event at the release moment.
    void OnThrowGrenade();

    // Grenades that left the hand in this run, per kind (for the run report).
    int Thrown(GunType kind) const;
    // The last thrown grenade, for whoever wants to follow it.
    Engine::GameObject* LastThrown() const { return lastThrown.Get(); }

    void Awake() override;
    void Update() override;

private:
    bool RagdollBusy() const;
    void TurnToCamera();
    void IgnoreThrower(Engine::GameObject& thrown);

    Engine::Ref<Player::PlayerAnimatorHandler> animatorHandler;
    Engine::Ref<Player::RagdollHelper> ragdollHelper;
    std::vector<Engine::Ref<GrenadeMesh>> grenadeMeshes;
    Engine::Ref<Spawn::SmartPooler> smartPooler;
    Engine::Ref<Engine::Transform> cameraTransform;
    std::map<GunType, Engine::TemplateRef> grenadeTemplates;
    std::shared_ptr<SaveSystem::PlayerSaveEntity> playerSave;
    std::shared_ptr<SaveSystem::GunSaveEntity> grenadeSave;
    Engine::Ref<GrenadeMesh> activeGrenadeMesh;
    Engine::Ref<Engine::GameObject> lastThrown;
    int thrownGrenades = 0;
    int thrownMolotovs = 0;
};

}  // namespace App::Weapons
