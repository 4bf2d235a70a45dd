/*
 * Makes the animation components and their named fields known to the type registry, and adds the
 * animation and ragdoll systems to a world.
 */
#include "engine/EngineModule.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/anim/Ragdoll.h"
#include "engine/anim/RagdollSystem.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"

namespace Engine {

void RegisterAnimationTypes() {
    auto& r = TypeRegistry::Instance();
    // Rig, animator and ragdoll wake before the game's components, which look them up on creation.
    r.Register<Animator>("Animator")
        .Base<Behaviour>()
        .Order(-900)
        .Field("controller", &Animator::controller)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Field("speed", &Animator::speed);
    // The order number decides, not the sequence of these calls: the rig at -1000 wakes before the
    // animator at -900 and the ragdoll at -800, so each can find the earlier ones awake.
    r.Register<HumanoidRig>("HumanoidRig").Base<Behaviour>().Order(-1000).Field("height", &HumanoidRig::height);
    r.Register<Ragdoll>("Ragdoll")
        .Base<Behaviour>()
        .Order(-800)
        .Field("totalMass", &Ragdoll::totalMass)
        .Field("blendBackTime", &Ragdoll::blendBackTime);
}

void InstallAnimation(World& world, const EngineOptions&) {
    world.GetOrAddSystem<AnimationSystem>();
    world.GetOrAddSystem<RagdollSystem>();
}

}  // namespace Engine
