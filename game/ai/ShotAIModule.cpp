/*
 * Fights the player with the character's gun: every Update weighs the distance and the scanner's
 * Shootable flag, then either runs on with the trigger released or stands, turns, aims and fires.
 * Enabling starts the shot controller and the run towards the player, and disabling stops both.
 */
#include "game/ai/ShotAIModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/AIScanner.h"
#include "game/ai/NavmeshWalker.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/ServiceLocator.h"
#include "game/player/PlayerModel.h"
#include "game/weapons/IWeapon.h"
#include "game/weapons/ShotController.h"

namespace App::AI {

// The walker and scanner are looked up from the module, the agent and shot controller from the
// character's root. Without a root the controller stays unset and Update returns early.
void ShotAIModule::Awake() {
    walker.Reset(GetComponentSafe<NavmeshWalker>(*this));
    scanner.Reset(GetComponentSafe<AIScanner>(*this));
    if (Engine::Transform* root = ComponentsRoot()) {
        agent.Reset(GetComponentSafe<Engine::NavMeshAgent>(root->GetGameObject()));
        shotController.Reset(GetComponentSafe<Weapons::ShotController>(root->GetGameObject()));
    }
}

void ShotAIModule::Start() {
    if (Weapons::ShotController* shot = shotController.Get())
        for (Weapons::IWeapon* weapon : shot->GetAllWeapons()) weapon->SetAmmoReserve(EndlessAmmo);
}

Engine::GameObject* ShotAIModule::PlayerObject() const {
    const std::shared_ptr<Player::PlayerModel> model = ServiceLocator::GetPlayerModel();
    return model ? model->CharacterObject.Get() : nullptr;
}

void ShotAIModule::OnEnable() {
    if (Weapons::ShotController* shot = shotController.Get()) shot->Run();
    NavmeshWalker* w = walker.Get();
    if (Engine::GameObject* player = PlayerObject(); w && player)
        w->FollowTransform(this, &player->GetTransform(), NavmeshWalkerSpeed::Run, 0.0f);
    shotTimer.FakeDone(shotInterval);
}

void ShotAIModule::OnDisable() {
    if (Weapons::ShotController* shot = shotController.Get()) shot->Stop();
    if (NavmeshWalker* w = walker.Get()) w->Stop();
}

void ShotAIModule::Update() {
    Weapons::ShotController* shot = shotController.Get();
    Engine::GameObject* player = PlayerObject();
    Engine::Transform* root = ComponentsRoot();
    if (!shot || !player || !root) return;
    // Handed over on every Update, so a gun type drawn on recycling reaches the controller without
    // a separate call.
    shot->gunType = gunType;
    Engine::Transform& target = player->GetTransform();
    const AIScanner* eyes = scanner.Get();
    const bool inRange = Engine::Math::Distance(target.Position(), root->Position()) <= ShootableDistance;
    NavmeshWalker* w = walker.Get();
    if (!inRange || !eyes || !eyes->Shootable) {
        // The order is given again only when the walker has another target, so a run under way is
        // not restarted each frame.
        if (w && w->TargetTransform() != &target) w->FollowTransform(this, &target, NavmeshWalkerSpeed::Run, 0.0f);
        shot->Control(false, false);
        return;
    }
    if (w) w->Stop();
    Engine::Vec3 at = target.Position();
    at.y = GetTransform().Position().y;
    // Skipped when the player is practically on top of the character, where there is no direction
    // to turn to.
    if (glm::length(at - root->Position()) > 1e-3f) root->LookAt(at);
    // The muzzle follows the gun hand's pose; it is pointed at the player's chest so the round flies where
    // the character looks.
    if (Weapons::IWeapon* weapon = shot->GetWeapon()) weapon->FocusMissileOuterTo(target.Position() + AimHeight);
    // Read once, so the press and the timer's restart agree. The running branch leaves the timer
    // alone: a wait that ends out of range gives a press on the first frame back in range.
    const bool press = shotTimer.Done();
    shot->Control(true, press);
    if (press) shotTimer.Run(shotInterval);
}

}  // namespace App::AI
