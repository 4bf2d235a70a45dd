#pragma once
// Puts the joints of every active ragdoll into the simulation before each physics step, once its bodies are.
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
