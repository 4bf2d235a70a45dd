// The player walks, runs at half speed, jumps and looks around in the real city, driven by scripted input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/core/Health.h"
#include "game/gui/RigInputSource.h"
#include "game/player/PlayerControlDeactivator.h"
#include "game/player/PlayerNavigator.h"
#include "game/player/RagdollHelper.h"
#include "game/player/VehicleHandleSensor.h"
#include "scenarios/PlayerCityScenario.h"

using Engine::Vec3;
using Scenario::PlayerCity;

namespace {

// Leaves y out, so that height gained on kerbs or in a jump never counts as distance walked: (3,
// 2, 4) gives 5.
float Flat(const Vec3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

// Distance walked in `seconds` with the stick forward, and the camera's flat forward at the start.
struct Walk {
    // The camera's forward is taken before the stick moves, so the path is judged against the
    // heading the walk began with.
    Vec3 start, end, cameraForward;
};

// Settles the player, aims the camera, then holds the stick for the whole run without releasing
// it, so `end` is taken while the player is still being driven. Needs a city whose player exists,
// since Position() dereferences it.
Walk WalkForward(PlayerCity& city, float seconds, bool shift, float cameraYaw) {
    city.Settle();
    if (auto* rig = city.Rig()) rig->SetYawPitch(cameraYaw, 10.0f);
    // About six frames between aiming the rig and reading the camera: the forward below comes from
    // the camera object's transform, not from the angles just set on the rig.
    city.Run(0.1f);
    Walk w{city.Position(), {}, city.CameraFlatForward()};
    // The array is left open here so that the shift entry can be appended before the closing
    // bracket.
    std::string script = R"([{"t": 0, "hold": "VerticalJoystick", "value": 1})";
    if (shift) script += R"(, {"t": 0, "key": "left shift", "hold": true})";
    script += "]";
    city.Play(script);
    city.Run(seconds);
    w.end = city.Position();
    return w;
}

}  // namespace

// Checks the setup that the other scenarios rely on. The pointers are asserted first because
// everything after them dereferences them.
TEST(PlayerScenario, TheCityHasAControlledPlayerAndAFollowingCamera) {
    PlayerCity city;
    ASSERT_TRUE(city.loaded);
    ASSERT_NE(city.Controller(), nullptr);
    ASSERT_NE(city.Locomotion(), nullptr);
    ASSERT_NE(city.Rig(), nullptr);
    city.Settle();
    EXPECT_TRUE(city.Controller()->Controlled());
    EXPECT_TRUE(city.Locomotion()->Grounded());
    EXPECT_TRUE(city.Rig()->IsEnabled());
    // The rig orbits a point above the player.
    EXPECT_LT(Engine::Math::Distance(city.CameraTransform().Position(), city.Position()), 8.0f);
}

TEST(PlayerScenario, WalksForwardAlongTheCamerasForward) {
    // Two headings, so that the walk follows the camera and not the world's axes.
    for (float yaw : {0.0f, 135.0f}) {
        SCOPED_TRACE(yaw);
        // A fresh city for each heading, so the second walk starts from the same place and state
        // as the first.
        PlayerCity city;
        ASSERT_NE(city.Controller(), nullptr);
        Walk w = WalkForward(city, 3.0f, false, yaw);
        Vec3 moved = w.end - w.start;
        moved.y = 0.0f;
        const float along = glm::dot(moved, w.cameraForward);
        // The projection on the camera's forward is signed: walking backwards or sideways fails
        // here, however far the player gets.
        EXPECT_GT(along, 3.0f) << "walked only " << along << " m in 3 s";
        // Turning toward the heading takes a moment; the path still runs along the camera's forward.
        EXPECT_LT(Engine::Math::Angle(moved, w.cameraForward), 20.0f);
    }
}

TEST(PlayerScenario, LeftShiftHalvesTheSpeed) {
    PlayerCity normal, slow;
    ASSERT_NE(normal.Controller(), nullptr);
    Walk fast = WalkForward(normal, 2.0f, false, 0.0f);
    Walk walk = WalkForward(slow, 2.0f, true, 0.0f);
    const float fastDistance = Flat(fast.end - fast.start);
    const float slowDistance = Flat(walk.end - walk.start);
    // The ratio below means something only if the normal walk really covered ground.
    ASSERT_GT(fastDistance, 1.0f);
    // A wide band around one half leaves room for speeding up and turning: if the normal walk
    // covers 8 m, the slow one must end between 2 m and 6 m.
    EXPECT_GT(slowDistance, 0.25f * fastDistance);
    EXPECT_LT(slowDistance, 0.75f * fastDistance);
}

TEST(PlayerScenario, AJumpLeavesTheGroundAndLands) {
    PlayerCity city;
    ASSERT_NE(city.Controller(), nullptr);
    city.Settle();
    const float groundY = city.Position().y;
    city.Play(R"([{"t": 0.1, "press": "JumpButton"}])");
    float highest = groundY;
    bool leftGround = false;
    // 180 frames of 1/60 s are 3 s, which leaves 2.9 s after the press to rise and land. The state
    // is sampled after every frame because the peak and the time in the air would be missed by a
    // look at the end only.
    for (int i = 0; i < 180; ++i) {
        city.Run(PlayerCity::FrameTime);
        highest = std::max(highest, city.Position().y);
        leftGround = leftGround || !city.Locomotion()->Grounded();
    }
    EXPECT_TRUE(leftGround);
    EXPECT_GT(highest - groundY, 0.5f);
    EXPECT_TRUE(city.Locomotion()->Grounded());
    EXPECT_NEAR(city.Position().y, groundY, 0.1f);
}

// Steps the world by hand with frames shorter than a physics step, to see that `jump` stays set
// over the frames without a step and is cleared by one that has it.
TEST(PlayerScenario, ALatchedJumpWaitsForThePhysicsStep) {
    PlayerCity city;
    auto* controller = city.Controller();
    ASSERT_NE(controller, nullptr);
    city.Settle();
    const float groundY = city.Position().y;
    // Frames of 5 ms: three of them pass between two physics steps of 20 ms.
    city.Play(R"([{"t": 0, "press": "JumpButton"}])");
    Engine::Time& time = city.world->GetTime();
    bool latched = false, consumed = false;
    int framesLatched = 0;
    for (int i = 0; i < 40 && !consumed; ++i) {
        const float before = time.FixedTime();
        city.world->Frame(0.005f);
        // The fixed clock moves only when a physics step runs, so an unchanged value marks a frame
        // without one.
        const bool stepped = time.FixedTime() != before;
        if (!latched) {
            latched = controller->jump;
            // The frame that first shows the latch is not counted. If it is the first of three
            // frames without a step, the other two give the count of 2 expected below.
            continue;
        }
        if (stepped) consumed = !controller->jump;
        else if (controller->jump) ++framesLatched;
        else break;
    }
    ASSERT_TRUE(latched);
    EXPECT_GE(framesLatched, 2) << "the press was not carried over the frames without a step";
    EXPECT_TRUE(consumed) << "the step did not take the jump";
    city.Run(0.3f);
    EXPECT_GT(city.Position().y - groundY, 0.3f);
}

// Three separate causes must each make Controlled() false. Each gets its own city, so that one
// cause cannot hide behind another.
TEST(PlayerScenario, WithoutControlTheSticksAndButtonsAreIgnored) {
    enum class Cause { Flag, Dead, Ragdoll };
    for (Cause cause : {Cause::Flag, Cause::Dead, Cause::Ragdoll}) {
        SCOPED_TRACE(static_cast<int>(cause));
        PlayerCity city;
        auto* controller = city.Controller();
        ASSERT_NE(controller, nullptr);
        city.Settle();
        if (cause == Cause::Flag) controller->controlled = false;
        if (cause == Cause::Dead) {
            ASSERT_NE(controller->health.Get(), nullptr);
            controller->health->Kill(0);
        }
        if (cause == Cause::Ragdoll) {
            // A ragdoll that is down, standing in for the real one.
            struct Fallen : App::Player::RagdollHelper {
                bool Ragdolled() const override { return true; }
            };
            controller->ragdollHelper.Reset(city.Player()->AddComponent<Fallen>());
        }
        const Vec3 start = city.Position();
        city.Play(R"([{"t": 0, "hold": "VerticalJoystick", "value": 1}, {"t": 0.2, "press": "JumpButton"}])");
        city.Run(1.5f);
        EXPECT_FALSE(controller->Controlled());
        EXPECT_LT(Flat(city.Position() - start), 0.3f);
        // Only a rise is limited, as a jump would show; a body that sinks or falls over is
        // accepted.
        EXPECT_LT(city.Position().y - start.y, 0.2f);
        // The press at 0.2 s must not be left latched either, 1.3 s later.
        EXPECT_FALSE(controller->jump);
    }
}

// Starts the walk directly through the navigator, so its grace period and the script's clock begin
// together. The push from 0.1 to 0.3 s must leave it running at 0.5 s; the push at 0.7 s must have
// ended it by 0.8 s.
TEST(PlayerScenario, TheStickCancelsAWalkToACarOnlyAfterTheGracePeriod) {
    PlayerCity city;
    auto* controller = city.Controller();
    ASSERT_NE(controller, nullptr);
    auto* navigator = controller->playerNavigator.Get();
    ASSERT_NE(navigator, nullptr);
    city.Settle();
    Engine::GameObject* door = city.world->CreateObject("Door Handle");
    // Covering 5 m in 0.8 s would take over 6 m/s, so the walk should not end by arrival before
    // the second push is checked.
    door->GetTransform().SetPosition(city.Position() + Vec3(5.0f, 0.0f, 0.0f));
    navigator->NavigateTo(&door->GetTransform());
    ASSERT_TRUE(navigator->Navigating());
    city.Play(R"([{"t": 0.1, "hold": "HorizontalJoystick", "value": 1}, {"t": 0.3, "release": "HorizontalJoystick"},
                 {"t": 0.7, "hold": "HorizontalJoystick", "value": 1}])");
    city.Run(0.5f);
    EXPECT_TRUE(navigator->Navigating());
    city.Run(0.3f);
    EXPECT_FALSE(navigator->Navigating());
    EXPECT_FALSE(navigator->IsEnabled());
}

TEST(PlayerScenario, AWallStopsThePlayer) {
    PlayerCity city;
    ASSERT_NE(city.Controller(), nullptr);
    city.Settle();
    // The nearest building, and the player set down 3 m in front of its south face, facing it.
    Engine::GameObject* wall = nullptr;
    float best = 1e9f;
    Engine::GameObject* blocks = city.world->Find("City/Blocks");
    ASSERT_NE(blocks, nullptr);
    blocks->Walk([&](Engine::GameObject& go) {
        if (go.Layer() != 13) return;
        const float d = Engine::Math::Distance(go.GetTransform().Position(), city.Position());
        // Distance is measured to the centre of each object, and the strict comparison keeps the
        // first one found on a tie.
        if (d < best) best = d, wall = &go;
    });
    ASSERT_NE(wall, nullptr);
    const Vec3 centre = wall->GetTransform().Position();
    // Half the depth back from the centre: with a centre at z 20 and a depth of 18 the face is at
    // 11, and the player is put at 8. This holds for an unrotated box whose scale is its size.
    const float faceZ = centre.z - wall->GetTransform().LossyScale().z / 2.0f;
    city.Player()->GetTransform().SetPosition(Vec3(centre.x, city.Position().y, faceZ - 3.0f));
    // Speed left from before the move would otherwise carry the player off its new place.
    if (auto* body = city.Player()->GetComponent<Engine::Rigidbody>()) body->SetVelocity(Vec3(0.0f));
    city.Run(0.5f);
    city.Rig()->SetYawPitch(0.0f, 10.0f);
    city.Play(R"([{"t": 0, "hold": "VerticalJoystick", "value": 1}])");
    city.Run(4.0f);
    // Starting 3 m away, the player must cover more than 1 m, so one that never moved cannot pass
    // as stopped by the wall.
    EXPECT_GT(city.Position().z, faceZ - 2.0f) << "the player never reached the wall";
    EXPECT_LT(city.Position().z, faceZ) << "the player went into the wall";
}

TEST(PlayerScenario, TheViewAxesTurnTheCameraAndWithItTheWalk) {
    PlayerCity city;
    ASSERT_NE(city.Rig(), nullptr);
    city.Settle();
    const float yawBefore = city.Rig()->Yaw();
    // The axis goes back to 0 at 0.3 s, so the turning input is over before the forward is read at
    // 0.5 s.
    city.Play(R"([{"t": 0, "axis": "Mouse X", "value": 1}, {"t": 0.3, "axis": "Mouse X", "value": 0}])");
    city.Run(0.5f);
    // The signed shortest turn, so crossing the 360 mark does no harm: from 350 to 20 it is 30,
    // not -330.
    const float turned = Engine::Math::DeltaAngle(yawBefore, city.Rig()->Yaw());
    EXPECT_GT(turned, 20.0f);
    const Vec3 start = city.Position();
    const Vec3 forward = city.CameraFlatForward();
    city.Play(R"([{"t": 0, "hold": "VerticalJoystick", "value": 1}])");
    city.Run(2.0f);
    Vec3 moved = city.Position() - start;
    moved.y = 0.0f;
    EXPECT_GT(glm::dot(moved, forward), 2.0f);
    EXPECT_LT(Engine::Math::Angle(moved, forward), 20.0f);
}

TEST(PlayerScenario, AControlDeactivatorTakesThePlayerAndTheCameraOutOfControl) {
    PlayerCity city;
    ASSERT_NE(city.Controller(), nullptr);
    auto* camera = city.world->FindObjectOfType<App::Camera::RigInputSource>();
    ASSERT_NE(camera, nullptr);
    // No frame is run before the checks below: adding the component must take control away at
    // once.
    city.world->CreateObject("Cutscene")->AddComponent<App::Util::PlayerControlDeactivator>();
    EXPECT_FALSE(city.Controller()->controlled);
    EXPECT_FALSE(city.Controller()->Controlled());
    EXPECT_FALSE(camera->controlled);
    city.Play(R"([{"t": 0, "axis": "Mouse X", "value": 1}])");
    city.Run(0.2f);
    // The axis is still held at 1 here, so the zero comes from the lost control and not from input
    // that ended.
    EXPECT_EQ(camera->ViewX(), 0.0f);
}

TEST(PlayerScenario, TheVehicleButtonOutOfReachRunsToTheDoorOfTheCarNearby) {
    PlayerCity city;
    auto* controller = city.Controller();
    ASSERT_NE(controller, nullptr);
    city.Settle();
    const Vec3 p = city.Position();
    // The car stands 6 m along +x with its handle 0.7 m back toward the player, about 5.3 m away.
    // Gravity is off so that it keeps its height, 1 m above the player's position.
    const std::string car = R"({"objects": [{"name": "Parked Car", "tag": "Vehicle", "position": [)" +
                            std::to_string(p.x + 6.0f) + ", " + std::to_string(p.y + 1.0f) + ", " +
                            std::to_string(p.z) + R"(], "components": [{"type": "BoxCollider"},
        {"type": "Rigidbody", "useGravity": false, "isKinematic": false},
        {"type": "VehicleComponents", "vehicleType": 0, "handleTrigger": "Door Handle"}],
      "children": [{"name": "Door Handle", "tag": "HandleTrigger", "position": [-0.7, 0, 0]}]}]})";
    TestSupport::BuildScene(*city.world, car);
    // The new car gets a few frames in the world before the button is pressed.
    city.Run(0.1f);
    city.Play(R"([{"t": 0, "press": "VehicleButton"}])");
    city.Run(0.1f);
    auto* navigator = controller->playerNavigator.Get();
    ASSERT_TRUE(navigator->Navigating());
    Engine::GameObject* handle = city.world->Find("Parked Car/Door Handle");
    // The navigator and its sensor must agree on the handle's own transform, not the car's root.
    EXPECT_EQ(navigator->target.Get(), &handle->GetTransform());
    EXPECT_EQ(navigator->vehicleHandleSensor->GetTargetHandle(), &handle->GetTransform());
}
