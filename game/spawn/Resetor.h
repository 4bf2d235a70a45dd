#pragma once
// On the root of every recyclable object: resets every IResetable component of the object and its descendants,
// inactive ones included. They are looked up on the first reset and kept, so parts added later are not reset.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/spawn/IResetable.h"

namespace App::Spawn {

class Resetor : public Engine::Behaviour {
public:
    void ResetStates();

private:
    std::vector<Engine::Ref<IResetable>> resetables;
    bool collected = false;
};

}  // namespace App::Spawn
