#pragma once
// Start-up check of the character: a character without weapons shows up in the log at once.
#include "engine/core/Component.h"

namespace App::Player {

class PlayerLoader : public Engine::Behaviour {
public:
    void Start() override;
};

}  // namespace App::Player
