#pragma once
// The on-foot camera: drives the engine's orbit rig around an anchor that follows the player character: its
// pelvis while ragdolled, else the rope's body centre on a character that has the rope, else a point a metre above
// its root.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class OrbitCamera;
class Transform;
}  // namespace Engine

namespace App::Player {
class PlayerModel;
}

namespace App::Camera {

class CameraAnchor;

class RigCamera : public Engine::Behaviour {
public:
    Engine::Ref<Engine::OrbitCamera> cameraController;
    Engine::Ref<Engine::Transform> mainCamera;
    Engine::Ref<CameraAnchor> anchor;
    std::shared_ptr<Player::PlayerModel> player;

    void UpdateAnchor();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { UpdateAnchor(); }
    void OnDestroy() override;
};

}  // namespace App::Camera
