#pragma once
// The gun bar's label is kept empty: the ammunition of the gun in hand is shown beside the cross-hair.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

namespace App::GUI::Player {

class PlayerGunBar : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> label;

    void Update() override;
};

}  // namespace App::GUI::Player
