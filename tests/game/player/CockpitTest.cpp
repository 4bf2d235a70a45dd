// The helicopter's cockpit: the speed lever integrates its stick and stays where it was left, the body tilts toward
// the flying stick at its turning speed, and a helicopter at zero health no longer answers the sticks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedTimeline.h"
#include "game/GameModule.h"
#include "game/core/Health.h"
#include "game/player/cockpit/AccelerationJoystick.h"
#include "game/player/cockpit/TiltController.h"
#include "game/vehicles/helicopter/HelicopterController.h"
#include "support/TestWorld.h"

namespace {

// Feeds scripted stick input to a small cockpit scene and reads back the lever's value and the
// body's tilt. Play loads a script and makes its time 0 the present moment; Steps then advances
// the world, whose input hook updates the input from the same unscaled clock. A test alternates
// the two and checks the result after a known number of steps.
struct Cockpit {
    std::unique_ptr<Engine::World> world;
    std::shared_ptr<Engine::ScriptedTimeline> timeline = std::make_shared<Engine::ScriptedTimeline>();
    // These pointers refer to components inside world, so they are usable only while it lives.
    App::Player::AccelerationJoystick* lever = nullptr;
    App::Player::TiltController* tilt = nullptr;
    App::Vehicles::HelicopterController* flight = nullptr;
    Engine::GameObject* helicopter = nullptr;

    Cockpit() {
        // Has to come before BuildScene, because the scene text names its component types by
        // string.
        App::RegisterGameTypes();
        world = TestSupport::MakeWorld();
        world->MakeCurrent();
        TestSupport::BuildScene(*world, R"({"objects": [
          {"name": "Cockpit", "components": [{"type": "AccelerationJoystick"}]},
          {"name": "Helicopter", "components": [
            {"type": "Rigidbody", "useGravity": false, "isKinematic": true}, {"type": "Health", "maxHealth": 100},
            {"type": "HelicopterControls"}, {"type": "HelicopterController"}, {"type": "HelicopterControlDeactivator"}],
           "children": [{"name": "Body", "components": [{"type": "TiltController"}]}]}]})");
        lever = world->FindObjectOfType<App::Player::AccelerationJoystick>();
        tilt = world->FindObjectOfType<App::Player::TiltController>();
        flight = world->FindObjectOfType<App::Vehicles::HelicopterController>();
        helicopter = world->Find("Helicopter");
        auto& input = world->Slot<Engine::Input>();
        input.AddSource(timeline);
        world->SetInputHook([&input](Engine::World& w) { input.Update(w.GetTime().UnscaledTime()); });
        Steps(1);
    }
    // One physics step a frame.
    void Steps(int n) { world->RunFrames(n, world->GetTime().FixedDeltaTime()); }
    void Play(const std::string& script) {
        // A failed ASSERT leaves only this function, not the calling test, which goes on with its
        // steps.
        ASSERT_TRUE(timeline->LoadString(script, "cockpit"));
        timeline->SetTimeOrigin(world->GetTime().UnscaledTime());
    }
    // The body's roll, degrees (positive: its top leans to the left).
    float Roll() const {
        const Engine::Vec3 up = tilt->GetTransform().Up();
        // Upright, up is (0, 1) and the result is 0. Rolled 20 degrees to the right, up is about
        // (0.34, 0.94), which gives -20.
        return std::atan2(-up.x, up.y) * Engine::Math::Rad2Deg;
    }
};

}  // namespace

TEST(Cockpit, TheSpeedLeverIntegratesItsStickStaysWhereItWasLeftAndNeverLeavesItsRange) {
    Cockpit c;
    ASSERT_TRUE(c.lever && c.tilt && c.flight);
    c.Play(R"([{"t": 0, "hold": "Vertical", "value": -1}])");  // fully back
    c.Steps(5);
    // The sign is reversed: a stick at -1 raises the lever to 0.5.
    EXPECT_NEAR(c.lever->GetVerticalAxis(), 0.5f, 1e-4f);
    c.Play(R"([{"t": 0, "release": "Vertical"}])");
    c.Steps(5);
    EXPECT_NEAR(c.lever->GetVerticalAxis(), 0.5f, 1e-4f) << "let go, it stays";

    struct Case {
        float stick;
        float end;
    };
    for (const Case& k : {Case{1.0f, -1.0f}, Case{-1.0f, 1.0f}}) {
        c.Play(R"([{"t": 0, "hold": "Vertical", "value": )" + std::to_string(k.stick) + "}]");
        // Eight times as long as the hold above, so the lever runs into the end of its range. It
        // lands on the limit itself, hence the strict comparison.
        c.Steps(40);
        EXPECT_FLOAT_EQ(c.lever->GetVerticalAxis(), k.end) << "stick " << k.stick;
    }
}

TEST(Cockpit, FullRightStickRollsTheBodyToMinusTwentyDegreesAtFiftyDegreesASecond) {
    Cockpit c;
    c.Play(R"([{"t": 0, "hold": "HorizontalJoystick", "value": 1}])");
    c.Steps(10);  // 0.2 s
    // 0.2 s at 50 degrees a second is 10 degrees, negative for a roll to the right. The tolerance
    // is half of the 1 degree turned in a step.
    EXPECT_NEAR(c.Roll(), -10.0f, 0.5f);
    // Another 0.6 s would bring the roll to 40 degrees at that speed, so stopping at 20 shows the
    // limit.
    c.Steps(30);
    EXPECT_NEAR(c.Roll(), -20.0f, 0.1f);
    EXPECT_NEAR(c.helicopter->GetTransform().Up().y, 1.0f, 1e-5f) << "the helicopter's own frame stays upright";
}

TEST(Cockpit, AHelicopterAtZeroHealthStopsAnsweringTheSticks) {
    Cockpit c;
    c.helicopter->GetComponent<App::Health>()->Kill(0);
    c.Steps(2);
    EXPECT_FALSE(c.flight->IsEnabled());
    EXPECT_FALSE(c.tilt->IsEnabled());
    // Being switched off once is not enough: flight has to be off again after the steps below,
    // even though it was enabled by hand.
    c.flight->SetEnabled(true);  // whoever switches them on again
    c.tilt->SetEnabled(true);
    c.Play(R"([{"t": 0, "hold": "HorizontalJoystick", "value": 1}])");
    c.Steps(20);
    EXPECT_FALSE(c.flight->IsEnabled());
    // A working tilt would reach 20 degrees in these 0.4 s; the tolerance leaves room for about
    // one step of lean.
    EXPECT_NEAR(c.Roll(), 0.0f, 1.5f) << "the body does not lean with the stick";
}
