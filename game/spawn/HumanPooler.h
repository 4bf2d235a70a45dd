#pragma once
// A pool of people, each known by the Resetor on its root; a person taken out starts afresh.
#include "game/spawn/Pooler.h"
#include "game/spawn/Resetor.h"

namespace App::Spawn {

class HumanPooler : public Pooler<Resetor> {
public:
    Resetor* Pop() override;
};

}  // namespace App::Spawn
