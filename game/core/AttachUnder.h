#pragma once
// Moves its object under another transform when it wakes, keeping its local pose: lets a template that builds on
// another put a part on a bone of the one it builds on (a gun holder on the chest), which it cannot name as its
// parent in data.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App {

class AttachUnder : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> parent;

protected:
    void Awake() override;
};

}  // namespace App
