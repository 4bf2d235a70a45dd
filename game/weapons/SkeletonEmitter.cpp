/*
 * Runs a one-second countdown from a death to the swap of the body for a pooled skeleton. A death
 * enables the component; BeginEmission starts the timer and puts a fire on the body, Update waits
 * for the timer, and Emit poses the skeleton, hands the fire over to it and takes the body away.
 * While the character lives, the first Update switches the component off again.
 */
#include "game/weapons/SkeletonEmitter.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/DamageTypes.h"
#include "game/core/Health.h"
#include "game/core/ServiceLocator.h"
#include "game/spawn/EnemyPooler.h"
#include "game/spawn/Resetor.h"
#include "game/spawn/SmartPooler.h"
#include "game/weapons/HumanFireManager.h"
#include "game/weapons/Skeleton.h"

namespace App::Player::SkeletonEffect {

void SkeletonEmitter::Awake() {
    if (const SkeletonMappingAsset* asset = mappingSkeleton.Get()) mapping = asset->items;
    else Engine::Log::Error("SkeletonEmitter on '" + GetFullPath(GetGameObject()) + "' has no skeleton mapping.");
    // A body without bones (a plain target) still gets its skeleton, standing where it stood.
    animator.Reset(GetComponent<Engine::Animator>());
    // Only the city's people go back to the pool; a target without a resetor (the dummy) is simply taken away.
    resetor.Reset(GetComponent<Spawn::Resetor>());
    health.Reset(GetComponentSafe<Health>(*this));
    fireManager.Reset(GetComponentSafe<HumanFireManager>(*this));
    smartPooler.Reset(ServiceLocator::Get<Spawn::SmartPooler>(true));
    enemyPooler.Reset(ServiceLocator::Get<Spawn::EnemyPooler>(true));
    if (Health* h = health.Get()) dieToken = h->OnDie.Subscribe(this, [this] { OnDie(); });
}

void SkeletonEmitter::OnDestroy() {
    // The health component may be gone first, and then there is nothing left to unsubscribe from.
    if (Health* h = health.Get()) h->OnDie.Unsubscribe(dieToken);
}

void SkeletonEmitter::OnDie() {
    // Update has switched the component off during life, and the countdown needs it running again.
    SetEnabled(true);
    const Health* h = health.Get();
    const int type = h ? h->DeathDamageType() : 0;
    // Other causes of death do not start the countdown here; Update does so if it finds the body
    // burning.
    if (type == DamageTypes::Laser || type == DamageTypes::Burn) BeginEmission();
}

void SkeletonEmitter::BeginEmission() {
    emitTimer.Run(EmitDelay);
    const SkeletonMappingAsset* asset = mappingSkeleton.Get();
    Spawn::SmartPooler* pool = smartPooler.Get();
    // The timer already runs at this point, so a missing fire template costs only the flames and
    // the skeleton still comes. A fire already attached is kept rather than joined by a second.
    if (!asset || !pool || !asset->skeletonFireTemplate || fire) return;
    Engine::Transform* parent = fireParent ? fireParent.Get() : &GetTransform();
    Engine::GameObject* copy = pool->Pop(asset->skeletonFireTemplate, parent->Position(), parent->Rotation());
    if (!copy) return;
    copy->GetTransform().SetParent(parent, false);
    copy->GetTransform().SetLocalPosition(Engine::Vec3(0.0f));
    // The fire was popped with a world pose; clearing the local one seats it exactly on its
    // parent.
    copy->GetTransform().SetLocalRotation(Engine::Quat(1, 0, 0, 0));
    fire.Reset(copy);
}

void SkeletonEmitter::Update() {
    if (!EmissionRunning()) {
        Health* h = health.Get();
        if (!h || !h->Dead()) {
            SetEnabled(false);
            return;
        }
        const HumanFireManager* burning = fireManager.Get();
        // Asked every frame while the body lies dead, so one that catches fire later is turned
        // too, one second after this frame rather than after the death.
        if (burning && burning->IsBurning()) BeginEmission();
        else return;
    }
    if (emitTimer.Done()) Emit();
}

void SkeletonEmitter::Emit() {
    // Stopped ahead of the early returns, so the emission counts as over whichever way the method
    // ends.
    emitTimer.Stop();
    const SkeletonMappingAsset* asset = mappingSkeleton.Get();
    Spawn::SmartPooler* pool = smartPooler.Get();
    const Health* h = health.Get();
    if (!asset || !pool) return;
    const bool burned = h && h->DeathDamageType() == DamageTypes::Burn;
    const Engine::TemplateRef& which = burned ? asset->burnedSkeletonTemplate : asset->skeletonTemplate;
    Engine::Transform& body = GetTransform();
    Engine::GameObject* copy = pool->Pop(which, body.Position(), body.Rotation());
    if (!copy) return;
    lastSkeleton.Reset(copy);
    const Skeleton* skeleton = copy->GetComponent<Skeleton>();
    if (!skeleton) GetComponentSafe<Skeleton>(*copy);

    const Engine::Animator* bodyAnimator = animator.Get();
    if (skeleton && bodyAnimator) {
        for (const SkeletonMappingItem& item : mapping) {
            const int index = static_cast<int>(item.bone);
            if (index < 0 || index >= Engine::HumanBoneCount) continue;  // a bone no humanoid has
            Engine::Transform* from = bodyAnimator->GetBoneTransform(item.bone);
            Engine::Transform* to = skeleton->Bone(item.bone);
            if (!from || !to) continue;
            // The difference is multiplied on the right, so it turns in the bone's own space; the
            // identity copies the body's rotation unchanged. These are world poses, and moving a
            // bone carries its children along, so a parent's item belongs before those of its
            // children.
            to->SetPositionAndRotation(from->Position(), from->Rotation() * item.difference);
            const auto* fromBody = from->GetGameObject().GetComponent<Engine::Rigidbody>();
            auto* toBody = to->GetGameObject().GetComponent<Engine::Rigidbody>();
            // Passing the velocity on lets the skeleton continue the body's fall instead of
            // starting from rest.
            if (fromBody && toBody) toBody->SetVelocity(fromBody->Velocity());
        }
    }
    if (Engine::GameObject* burning = fire.Get()) {
        // The fire has to leave the body before the body is pooled or deactivated below, or it
        // would vanish with it.
        Engine::Transform* parent = skeleton && skeleton->fireParent ? skeleton->fireParent.Get() : &copy->GetTransform();
        burning->GetTransform().SetParent(parent, false);
        burning->GetTransform().SetLocalPosition(Engine::Vec3(0.0f));
        burning->GetTransform().SetLocalRotation(Engine::Quat(1, 0, 0, 0));
        fire.Reset();
    }
    if (Spawn::EnemyPooler* people = enemyPooler.Get(); people && resetor) {
        people->Push(resetor.Get());
    } else {
        // Not one of the pedestrians (or no pool to take them): the skeleton still takes its place.
        GetGameObject().SetActive(false);
    }
}

void SkeletonEmitter::ResetStates() {
    emitTimer.Stop();
    fire.Reset();
}

}  // namespace App::Player::SkeletonEffect
