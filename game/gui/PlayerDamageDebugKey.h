#pragma once
// A tester's shortcut: one key hurts the current player character, another brings a dead one back to full
// health and its own look. Works from the keyboard and from a scripted input timeline alike.
#include <string>

#include "engine/core/Component.h"

namespace App::GUI {

class PlayerDamageDebugKey : public Engine::Behaviour {
public:
    std::string damageKey = "f9";
    std::string reviveKey = "f10";
    float damage = 100.0f;

    void Update() override;
};

}  // namespace App::GUI
