#pragma once
// Makes the scene's entity kinds and masks when the scene is created, before anything asks for them.
#include "engine/core/Component.h"

namespace App {

class WhoIsInitializer : public Engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace App
