#pragma once
// The mini-map: a top-down camera over the map plane (a flat picture of the city high above it, on the map layer
// that only the map cameras draw) that follows the current character and turns with the main camera's view, so
// that what lies ahead on the screen lies up on the map; a player icon on the plane turned as the character
// faces. A mission can set a target: its icon (by kind) stands on the plane at the target, and while the target
// lies beyond the mini-map's view an arrow at the mini-map's edge points towards it.
// The camera's orthographic size is negative (the picture turned by 180°); its absolute value is the reach of the
// view. Found through the service locator.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/TemplateRef.h"
#include "game/core/PlayerSwitchBinding.h"
#include "game/gui/map/TargetCursorType.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace App::GUI {

class MiniMap : public Engine::Behaviour {
public:
    // Heights above the map plane of the icon and of the view.
    static constexpr float IconHeight = 5.0f;
    static constexpr float ViewHeight = 10.0f;
    // The arrow shows while the target is farther than the view's reach over this.
    static constexpr float ArrowMargin = 1.05f;

    Engine::Ref<Engine::Camera> miniMapCamera;
    Engine::TemplateRef playerIconTemplate;
    Engine::Ref<Engine::Transform> mapPlaneTransform;
    Engine::Ref<Engine::Transform> miniMapViewTransform;
    Engine::Ref<Engine::GameObject> targetCursor;
    Engine::Ref<Engine::GameObject> taxiTargetIcon;
    Engine::Ref<Engine::GameObject> fireTargetIcon;
    Engine::Ref<Engine::GameObject> ambulanceTargetIcon;

    Engine::Transform* PlayerIconTransform() const { return playerIconTransfom.Get(); }
    // Marks a target (a point in the world) with the icon of its kind (Fire, Ambulance, any other: the taxi's).
    void ActivateTargetCursor(const Engine::Vec3& target, TargetCursorType type);
    void DeactivateTargetCursor();

    // What the report shows: the target while one is marked, whether the arrow shows and its turn.
    bool HasTarget() const;
    const Engine::Vec3& Target() const { return target; }
    bool ArrowShown() const;
    float ArrowAngle() const;

    // The arrow's turn about the screen axis, in degrees, for a target `d` away (horizontal) from the player, seen
    // by a camera with that forward and right: 0 straight ahead, 180 behind, negative to the right.
    static float ArrowAngleFor(const Engine::Vec3& d, const Engine::Vec3& cameraForward, const Engine::Vec3& cameraRight);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void Follow();

    PlayerSwitchBinding binding;
    Engine::Ref<Engine::Transform> playerTransform;
    Engine::Ref<Engine::Transform> cameraTransform;
    Engine::Ref<Engine::Transform> playerIconTransfom;
    Engine::Vec3 target{0.0f};
};

}  // namespace App::GUI
