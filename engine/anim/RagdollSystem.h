#pragma once
// Before each physics step, puts the joints of every active limp ragdoll into the simulation (once its bodies
// are) and takes those of animated ones out.
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"

namespace Engine {

class Ragdoll;

class RagdollSystem : public EngineSystem {
public:
    // Before the physics world's own step.
    int Priority() const override { return -200; }
    void OnFixedStep(World& world, float stepLength) override;
    void Register(Ragdoll& ragdoll);

private:
    std::vector<Ref<Ragdoll>> ragdolls;
};

}  // namespace Engine
