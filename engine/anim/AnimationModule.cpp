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
    r.Register<Animator>("Animator")
        .Base<Behaviour>()
        .Field("controller", &Animator::controller)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Field("speed", &Animator::speed);
    r.Register<HumanoidRig>("HumanoidRig").Base<Behaviour>().Field("height", &HumanoidRig::height);
    r.Register<Ragdoll>("Ragdoll")
        .Base<Behaviour>()
        .Field("totalMass", &Ragdoll::totalMass)
        .Field("blendBackTime", &Ragdoll::blendBackTime);
}

void InstallAnimation(World& world, const EngineOptions&) {
    world.GetOrAddSystem<AnimationSystem>();
    world.GetOrAddSystem<RagdollSystem>();
}

}  // namespace Engine
