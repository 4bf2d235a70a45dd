#pragma once
// Where a character stands to try clothes on, with the two points the clothes-shop camera looks from: one framing
// the whole body, one the head.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace App::Player::Clothes {

class DressStand : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> wholeBodyCameraPosition;
    Engine::Ref<Engine::Transform> headCameraPosition;
};

}  // namespace App::Player::Clothes
