#pragma once
// The grappling rope. Not a pendulum: it pulls the character in a straight line to the point it struck, fast at
// first and slowing down, or pulls a struck person tagged "Enemy" to the character. The body is tilted along the
// rope during the pull and turned back upright (or to face a climbable wall) about a pivot when it ends.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/LineRenderer.h"
#include "game/core/DurationTimer.h"
#include "game/player/ICharacterModule.h"
#include "game/player/RopeResult.h"

namespace Engine {
class Rigidbody;
}
namespace App {
class Health;
}

namespace App::Weapons {
class VirtualTarget;
}

namespace App::Player {

class PlayerAnimatorHandler;
class RagdollHelper;

class RopeController : public Engine::Behaviour, public ICharacterModule {
public:
    float pullToRopeSpeed = 20.0f;
    float pullRopeSpeed = 15.0f;
    float maxTargetDistance = 60.0f;
    Engine::Ref<Engine::AudioSource> ropeAudioSource;
    std::vector<std::string> ropeClips;
    Engine::Ref<Engine::Transform> ropeOuterPosition;
    Engine::Ref<Engine::Transform> headPosition;
    Engine::Ref<Engine::Transform> bodyCenter;
    float rotationSpeed = 100.0f;

    // Where the rope is to strike; set before Run.
    Engine::RaycastHit hit;
    // A turn of the body after a pull is pending; the climb waits for it.
    bool FixingRotation = false;
    // While the pull is fast: the point the speed lines aim at.
    Engine::Vec3 particleDir{0.0f};

    // True with `found` set when an aim point lies within reach.
    bool TryFindTargetPosition(Engine::RaycastHit& found);
    void Run(const Engine::RaycastHit& target);
    void Run() override;
    bool Running() const override;
    void Stop() override;
    RopeResult Control(bool ropeButtonPressedDown);

    float Distance() const { return distance; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void TurnAboutPivot();
    Engine::Vec3 HeadPoint() const;
    void DrawRope(const Engine::Vec3* farEnd);

    Engine::Ref<Engine::Rigidbody> _body;
    Engine::Ref<PlayerAnimatorHandler> animatorHandler;
    Engine::Ref<RagdollHelper> ragdollHelper;
    Engine::Ref<Engine::LineRenderer> lineRenderer;
    Engine::Ref<Engine::Transform> cameraPosition;
    // The aim point under the cross-hair.
    Engine::Ref<Weapons::VirtualTarget> virtualTarget;
    Engine::Ref<Health> hp;
    bool fixRotationAroundHead = false;
    Engine::Quat beforeRunRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Ref<Engine::Transform> rotationPoint;
    DurationTimer rotationDelayTimer{false};
    float t = 0.0f;
    float distance = 0.0f;
};

}  // namespace App::Player
