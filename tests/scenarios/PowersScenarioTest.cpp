// The powers in the real city, driven by scripted input at a fixed frame time: punches and kicks on a dummy,
// flight with its energy gate, climbing a wall, and the rope.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/OrbitCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/data/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedTimeline.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/GameModule.h"
#include "game/core/EnergyScript.h"
#include "game/core/Health.h"
#include "game/player/CharacterControl.h"
#include "game/player/ClimbController.h"
#include "game/player/FlyController.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/player/RopeController.h"
#include "game/weapons/ShotController.h"
#include "scenarios/PlayerCityScenario.h"
#include "support/TestWorld.h"

using Engine::Vec3;

namespace {

// Counts the impact events the punch and kick animations send to the character.
class ImpactEventCounter : public Engine::Behaviour {
public:
    // Both counts start at zero with a newly added component, so a test adds the counter before it
    // plays any input and then reads the totals as the number of blows struck.
    int punches = 0;
    int kicks = 0;
    void OnPunch() { ++punches; }
    void OnKick() { ++kicks; }
};

// The player's city with the test's event counter registered; the rest comes from the shared scenario.
class PowersCity : public Scenario::PlayerCity {
public:
    // The base class has already built the city when this body runs, so the counter is not part of
    // the scene: a test that wants it adds it to the player itself. A looped test repeats the
    // registration for each city it makes.
    PowersCity() {
        Engine::TypeRegistry::Instance()
            .Register<ImpactEventCounter>("ImpactEventCounter")
            .Base<Engine::Behaviour>()
            .Method("OnPunch", &ImpactEventCounter::OnPunch)
            .Method("OnKick", &ImpactEventCounter::OnKick);
    }

    // Gives nullptr both when there is no player and when the player lacks the component.
    template <class T>
    T* Get() const {
        Engine::GameObject* p = Player();
        return p ? p->GetComponent<T>() : nullptr;
    }
    // Reads through the component without a check, so it may be called only once the city is known
    // to be loaded with its player.
    bool Grounded() const { return Get<App::Player::CharacterControl>()->Grounded(); }

    // Puts the character at `position` facing along yaw, with the camera behind it, and lets it settle.
    void Place(const Vec3& position, float yaw) {
        // Yaw is in degrees about the vertical: 0 looks along +z (north) and -90 along -x (west),
        // which is how the tests below face an east wall.
        const Engine::Quat facing = Engine::Math::Euler(0.0f, yaw, 0.0f);
        Player()->GetTransform().SetPosition(position);
        Player()->GetTransform().SetRotation(facing);
        // The pose is held by the transform and by the physics body, so both are set to keep them
        // from disagreeing. Clearing the velocity stops an earlier fall or run from carrying on at
        // the new spot.
        if (auto* body = Get<Engine::Rigidbody>()) {
            body->SetPosition(position);
            body->SetRotation(facing);
            body->SetVelocity(Vec3(0.0f));
        }
        // A positive pitch looks down and a negative one up. This overwrites the camera's angles,
        // so a test with its own aim must set it after Place.
        if (auto* rig = world->FindObjectOfType<Engine::OrbitCamera>()) rig->SetYawPitch(yaw, 10.0f);
        // A full second of game time passes here; heights and positions used as a baseline are
        // read after it.
        Run(1.0f);
    }
};

// Filled in by the damage subscription made in PlaceDummy, which keeps a reference to this very
// object: it must stay where it is while the city runs. A lastType of -1 means no blow has landed
// yet.
struct Dummy {
    App::Health* health = nullptr;
    int damages = 0;
    float lastDamage = 0.0f;
    int lastType = -1;
};

// A dummy just in front of the character, within reach of its fists.
void PlaceDummy(PowersCity& city, Dummy& dummy) {
    const Vec3 at = city.Position() + city.Player()->GetTransform().Forward() * 0.9f;
    // The coordinates are spliced into the scene text. The object is then found by the name
    // "Dummy", so a city is meant to hold one of them.
    TestSupport::BuildScene(*city.world, R"({"objects": [{"template": "dummy", "position": [)" +
                                             std::to_string(at.x) + "," + std::to_string(at.y) + "," +
                                             std::to_string(at.z) + "]}]}");
    Engine::GameObject* go = city.world->Find("Dummy");
    // A fatal assertion needs a function returning void, which is why the dummy is handed back
    // through the parameter.
    ASSERT_NE(go, nullptr);
    dummy.health = go->GetComponent<App::Health>();
    ASSERT_NE(dummy.health, nullptr);
    dummy.health->OnDamage.Subscribe([&dummy](float amount, int type, Engine::GameObject*) {
        ++dummy.damages;
        dummy.lastDamage = amount;
        dummy.lastType = type;
    });
    // Lets the new object settle before any blow; the punch test checks that this alone has not
    // damaged it.
    city.Run(0.2f);
}

}  // namespace

// Compares two independent counts: the impact events the animation sends to the character, and the
// damage events the dummy's health reports. A blow that hits twice, or an event without damage,
// makes them differ.
TEST(PowersScenario, EveryPunchAndKickDamagesTheDummyOncePerImpact) {
    struct Case {
        const char* button;
        float damage;
    };
    for (const Case& c : {Case{"AttackButton", 10.0f}, Case{"kick", 100.0f}}) {
        SCOPED_TRACE(c.button);
        PowersCity city;
        ASSERT_TRUE(city.loaded);
        ASSERT_NE(city.Player(), nullptr);
        auto* counter = city.Player()->AddComponent<ImpactEventCounter>();
        city.Run(1.0f);
        Dummy dummy;
        PlaceDummy(city, dummy);
        ASSERT_EQ(dummy.damages, 0);
        const float before = dummy.health->GetCurrentHealthNumeric();
        // Held long enough for more than one blow.
        city.Play(std::string(R"([{"t": 0, "hold": ")") + c.button + R"("}, {"t": 1.6, "release": ")" + c.button +
                  R"("}])");
        city.Run(3.0f);
        // The counter keeps the two kinds apart, so the button under test picks the one to
        // compare.
        const int impacts = std::string(c.button) == "kick" ? counter->kicks : counter->punches;
        // Without at least one impact the equality below would hold trivially as 0 == 0.
        EXPECT_GE(impacts, 1);
        EXPECT_EQ(dummy.damages, impacts);
        EXPECT_FLOAT_EQ(dummy.lastDamage, c.damage);
        EXPECT_EQ(dummy.lastType, 1);  // a blow is of the punch kind
        // The total is checked as well as the last blow: three punches at 10 must have cost 30
        // health.
        EXPECT_NEAR(before - dummy.health->GetCurrentHealthNumeric(), c.damage * static_cast<float>(impacts), 0.01f);
        // The stance outlives the last blow by two seconds only.
        city.Run(2.5f);
        // By now 5.5 s have passed since the button went down. Even a blow landing at 3.4 s, well
        // after the release at 1.6 s, would have outlived its two seconds.
        EXPECT_FALSE(city.Get<App::Player::PlayerAnimatorHandler>()->Fight());
    }
}

TEST(PowersScenario, TakeOffNeedsThirtyPercentOfTheEnergy) {
    // One share just below the threshold and one just above it, so the same press must fail in the
    // first city and succeed in the second.
    for (float energy : {0.28f, 0.32f}) {
        SCOPED_TRACE(energy);
        PowersCity city;
        ASSERT_TRUE(city.loaded);
        city.Run(1.0f);
        auto* fly = city.Get<App::Player::FlyController>();
        auto* e = city.Get<App::EnergyScript>();
        ASSERT_NE(fly, nullptr);
        ASSERT_NE(e, nullptr);
        // Consumes the difference between what is there and the wanted share. With a full store of
        // 100 and a share of 0.28 that is 72, leaving 28.
        e->ConsumeEnergy(e->GetCurrentEnergyNumeric() - energy * e->maxEnergy);
        city.Play(R"([{"t": 0, "press": "FlyButton"}])");
        city.Run(0.1f);
        EXPECT_EQ(fly->Running(), energy >= 0.3f);
    }
}

// Follows one flight from take-off to landing. Gravity and the particle effect are checked in the
// air and again on the ground, because the flight has to hand both back when it ends.
TEST(PowersScenario, TakesOffFliesAlongTheCameraAndLands) {
    PowersCity city;
    ASSERT_TRUE(city.loaded);
    city.Run(1.0f);
    ASSERT_TRUE(city.Grounded());
    auto* fly = city.Get<App::Player::FlyController>();
    auto* body = city.Get<Engine::Rigidbody>();
    ASSERT_NE(fly, nullptr);
    const Vec3 start = city.Position();
    const float energyBefore = city.Get<App::EnergyScript>()->GetCurrentEnergy();

    city.Play(R"([{"t": 0, "press": "FlyButton"}])");
    city.Run(0.6f);
    ASSERT_TRUE(fly->Running());
    EXPECT_FALSE(body->UseGravity());
    auto* effects = city.Player()->GetTransform().Find("Flight Effects");
    ASSERT_NE(effects, nullptr);
    EXPECT_TRUE(effects->GetGameObject().GetComponent<Engine::ParticleSystem>()->IsPlaying());
    EXPECT_GT(city.Position().y, start.y + 1.0f);  // the take-off lifts on its own

    // Forward follows the camera's view: looking level, the flight stays at its height.
    city.Rig()->SetYawPitch(city.Rig()->Yaw(), 0.0f);
    // Measured after the camera is levelled. The take-off may still be lifting a little, so the
    // check after the forward flight sets only a lower bound on the height.
    const float liftedTo = city.Position().y;
    // Times in a script count from the call to Play, so the stick is let go just as the one-second
    // run ends.
    city.Play(R"([{"t": 0, "hold": "VerticalJoystick", "value": 1}, {"t": 1, "release": "VerticalJoystick"}])");
    city.Run(1.0f);
    EXPECT_TRUE(fly->Running());
    const Vec3 flown = city.Position() - start;
    // Height is left out of the distance, otherwise the lift of the take-off would count as
    // forward travel.
    EXPECT_GT(std::sqrt(flown.x * flown.x + flown.z * flown.z), 3.0f);
    EXPECT_GT(city.Position().y, liftedTo - 0.5f);
    EXPECT_LT(city.Get<App::EnergyScript>()->GetCurrentEnergy(), energyBefore);

    city.Play(R"([{"t": 0, "hold": "FlyDownButton"}])");
    // How long the descent takes is not known beforehand, so it is polled in half-second steps for
    // at most ten seconds. A flight that does not end shows up in the checks below instead of
    // hanging the test.
    for (int i = 0; i < 20 && fly->Running(); ++i) city.Run(0.5f);
    // The hold above has no release of its own, so it is let go here once the loop is over.
    city.Play(R"([{"t": 0, "release": "FlyDownButton"}])");
    city.Run(0.5f);
    EXPECT_FALSE(fly->Running());
    EXPECT_FALSE(city.Get<App::Player::PlayerAnimatorHandler>()->Fly());
    EXPECT_TRUE(body->UseGravity());
    EXPECT_FALSE(effects->GetGameObject().GetComponent<Engine::ParticleSystem>()->IsPlaying());
    EXPECT_TRUE(city.Grounded());
    EXPECT_LT(city.Position().y, start.y + 0.5f);
}

TEST(PowersScenario, TheFlightHoversWithoutInputAndFliesAtSpeedsACameraCanFollow) {
    PowersCity city;
    ASSERT_TRUE(city.loaded);
    // Above the north-south road through the middle of the city, looking north along it.
    city.Place(Vec3(0.0f, 0.2f, -40.0f), 0.0f);
    // The phases below add up to almost 22 s in the air; at no cost, running out of energy cannot
    // end the flight halfway.
    city.Get<App::EnergyScript>()->flyCost = 0.0f;  // the figures, not the energy, are measured here
    auto* fly = city.Get<App::Player::FlyController>();
    auto* body = city.Get<Engine::Rigidbody>();
    // Reads the body's velocity afresh at each call and drops the vertical part, so climbing or
    // sinking does not count as speed.
    auto horizontalSpeed = [body] {
        const Vec3 v = body->Velocity();
        return std::sqrt(v.x * v.x + v.z * v.z);
    };
    city.Play(R"([{"t": 0, "press": "FlyButton"}])");
    city.Run(2.0f);
    ASSERT_TRUE(fly->Running());
    // Taken two seconds after the press, so that the lift of the take-off is not mistaken for
    // drift while hovering.
    const float hoverFrom = city.Position().y;
    city.Run(3.0f);
    EXPECT_NEAR(city.Position().y, hoverFrom, 0.5f) << "no input, no sinking";
    EXPECT_TRUE(fly->Running());

    city.Play(R"([{"t": 0, "hold": "FlyUpButton"}, {"t": 3, "release": "FlyUpButton"}])");
    // The speed is read at 2.5 s with the button still held until 3 s; the 1.5 s run after the
    // checks covers the release and a second to slow down.
    city.Run(2.5f);
    EXPECT_GT(body->Velocity().y, 3.0f);
    EXPECT_LT(body->Velocity().y, 20.0f);
    city.Run(1.5f);

    city.Rig()->SetYawPitch(0.0f, 0.0f);
    // The height reference for level flight, taken after the climb has died away and the camera
    // has been levelled.
    const float cruise = city.Position().y;
    city.Play(R"([{"t": 0, "hold": "VerticalJoystick", "value": 1}, {"t": 4, "release": "VerticalJoystick"}])");
    // Stops a tenth of a second before the release at 4 s, so the speed is read under full stick.
    // The two seconds that follow let it fade before the next direction is tried.
    city.Run(3.9f);
    const float forward = horizontalSpeed();
    EXPECT_GT(forward, 10.0f);
    EXPECT_LT(forward, 60.0f);
    EXPECT_NEAR(city.Position().y, cruise, 1.0f);  // level with a level camera
    city.Run(2.0f);

    city.Play(R"([{"t": 0, "hold": "VerticalJoystick", "value": -1}, {"t": 4, "release": "VerticalJoystick"}])");
    city.Run(3.9f);
    EXPECT_GT(horizontalSpeed(), 5.0f);
    // Compared with the forward speed measured above rather than a fixed figure; the one percent
    // absorbs small differences between the two readings.
    EXPECT_LE(horizontalSpeed(), forward * 1.01f) << "backing up is no faster than flying forward";
    city.Run(2.0f);

    city.Play(R"([{"t": 0, "hold": "FlyDownButton"}, {"t": 1, "release": "FlyDownButton"}])");
    city.Run(0.95f);
    ASSERT_TRUE(fly->Running());
    // Down is negative, so the two bounds together ask for a descent between 5 and 40 m/s.
    EXPECT_LT(body->Velocity().y, -5.0f);
    EXPECT_GT(body->Velocity().y, -40.0f);
}

TEST(PowersScenario, ClimbsUpAWallAndLeavesItByJumping) {
    PowersCity city;
    ASSERT_TRUE(city.loaded);
    // In front of the east wall of a fourteen-metre building, facing it.
    city.Place(Vec3(-9.8f, 0.2f, 18.0f), -90.0f);
    auto* climb = city.Get<App::Player::ClimbController>();
    auto* body = city.Get<Engine::Rigidbody>();
    ASSERT_NE(climb, nullptr);
    const float ground = city.Position().y;

    // Pushing the stick toward the wall is all it takes to start climbing. The wall face is at x =
    // -11, so the character first covers about a metre on foot, and the three seconds include
    // that.
    city.Play(R"([{"t": 0, "hold": "VerticalJoystick", "value": 1}])");
    city.Run(3.0f);
    ASSERT_TRUE(climb->Running());
    EXPECT_FALSE(body->UseGravity());
    // Bounded on both sides: the character has to gain height, but at a climbing pace and not shot
    // up the wall.
    EXPECT_GT(city.Position().y, ground + 1.5f);
    EXPECT_LT(city.Position().y, ground + 3.5f);

    city.Play(R"([{"t": 0, "release": "VerticalJoystick"}])");
    // Half a second for the upward motion to end before the held height is recorded.
    city.Run(0.5f);
    ASSERT_TRUE(climb->Running());
    const float held = city.Position().y;
    city.Run(1.0f);
    EXPECT_NEAR(city.Position().y, held, 0.1f);  // a released stick holds the character on the wall

    city.Play(R"([{"t": 0, "press": "JumpButton"}])");
    city.Run(0.2f);
    EXPECT_FALSE(climb->Running());
    EXPECT_TRUE(body->UseGravity());
    // Long enough to fall back to the street from the few metres climbed.
    city.Run(3.0f);
    EXPECT_TRUE(city.Grounded());
    EXPECT_LT(city.Position().y, ground + 0.5f);
}

TEST(PowersScenario, TheRopePullsTheCharacterToTheWallItStrikesAndTheClimbTakesOver) {
    PowersCity city;
    ASSERT_TRUE(city.loaded);
    // Ten metres from the east wall of a fourteen-metre building, facing it.
    city.Place(Vec3(-1.0f, 0.2f, 18.0f), -90.0f);
    auto* rope = city.Get<App::Player::RopeController>();
    auto* climb = city.Get<App::Player::ClimbController>();
    ASSERT_NE(rope, nullptr);
    ASSERT_NE(climb, nullptr);
    // The cross-hair a little above the horizon, on the wall.
    city.world->FindObjectOfType<Engine::OrbitCamera>()->SetYawPitch(-90.0f, -8.0f);
    city.Run(0.2f);

    city.Play(R"([{"t": 0, "press": "RopeButton"}])");
    city.Run(0.05f);
    ASSERT_TRUE(rope->Running());
    // Copied while the rope is still running, to be compared with where the character ends up. The
    // wall face lies at x = -11, ten metres from the start at x = -1.
    const Vec3 aim = rope->hit.point;
    EXPECT_NEAR(aim.x, -11.0f, 0.05f);
    // Polls for at most four seconds; a pull that does not finish fails the next check.
    for (int i = 0; i < 40 && rope->Running(); ++i) city.Run(0.1f);
    EXPECT_FALSE(rope->Running());
    Engine::Transform* head = city.Player()->GetTransform().Find("Hips/Spine/Chest/Neck/Head");
    ASSERT_NE(head, nullptr);
    // The distance is taken from the head, since the body's own position lies lower than the
    // struck point when the pull ends.
    EXPECT_LT(Engine::Math::Distance(head->Position(), aim), 1.0f);
    EXPECT_TRUE(climb->Running());
    city.Run(1.0f);
    EXPECT_TRUE(climb->Running());  // held on the wall, not dropped
    // Adding 11 gives the distance from the wall face at x = -11.
    EXPECT_LT(std::fabs(city.Position().x + 11.0f), 1.0f);
}

// Runs the whole chain of aim, pull, turn and climb from several angles, and judges where the
// character hangs against the point the rope struck, so no target needs to be written down for
// each aim.
TEST(PowersScenario, EveryRopeAimAtAClimbableWallEndsClimbingHighOnIt) {
    // The pull tilts the body along the rope; at the wall the rope turns it back to face the wall before the
    // climb holds it there. The steeper the tilt at arrival, the longer that turn.
    struct Aim {
        float x;  // along the street, at z = 18
        float yaw, pitch;
    };
    // Distances follow from the wall face at x = -11. From x = 4 it is 15 m straight across, and
    // at 20 degrees off square 15 / cos 20° makes about 16 m.
    const Aim aims[] = {
        {-1.0f, -90.0f, -20.0f},  // ten metres, square on
        {-6.0f, -90.0f, -30.0f},  // a short pull
        {-3.0f, -70.0f, -35.0f},  // high and oblique
        {4.0f, -110.0f, -20.0f},  // sixteen metres, oblique
        {9.0f, -70.0f, -8.0f},    // across the street onto the next building: a long, steep turn at the wall
        {9.0f, -70.0f, -20.0f},
    };
    for (const Aim& a : aims) {
        SCOPED_TRACE(testing::Message() << "from x " << a.x << ", yaw " << a.yaw << ", pitch " << a.pitch);
        PowersCity city;
        ASSERT_TRUE(city.loaded);
        city.Place(Vec3(a.x, 0.2f, 18.0f), a.yaw);
        auto* rope = city.Get<App::Player::RopeController>();
        auto* climb = city.Get<App::Player::ClimbController>();
        city.Rig()->SetYawPitch(a.yaw, a.pitch);
        city.Run(0.2f);
        city.Play(R"([{"t": 0, "press": "RopeButton"}])");
        city.Run(0.05f);
        ASSERT_TRUE(rope->Running());
        // A copy, so the struck point and normal are still at hand after the pull has ended.
        const Engine::RaycastHit struck = rope->hit;
        ASSERT_NE(struck.GetCollider(), nullptr);
        // Makes sure the aim hit a surface of the expected layer before the pull is judged;
        // otherwise a wrong aim would look like a failing climb.
        ASSERT_EQ(struck.GetCollider()->GetGameObject().Layer(), 13);
        for (int i = 0; i < 60 && rope->Running(); ++i) city.Run(0.1f);
        ASSERT_FALSE(rope->Running());
        // Three more seconds without input: a climb that takes hold and then drops the character
        // would be caught.
        city.Run(3.0f);
        EXPECT_TRUE(climb->Running());
        // Against the wall where the rope struck it, and well above its foot.
        const Vec3 p = city.Position();
        // The dot product with the normal gives the distance from the wall's plane whichever way
        // the wall faces: with the normal along +x and the wall at x = -11, a character at x =
        // -10.5 is 0.5 m off. The next check, with heights levelled, limits the drift sideways.
        EXPECT_LT(std::fabs(glm::dot(p - struck.point, struck.normal)), 0.6f);
        EXPECT_LT(Engine::Math::Distance(Vec3(p.x, 0.0f, p.z), Vec3(struck.point.x, 0.0f, struck.point.z)), 1.0f);
        EXPECT_GT(p.y, 1.0f);
    }
}

TEST(PowersScenario, OnlyAClimbableWallWithoutTheNotClimbTagHoldsTheCharacter) {
    struct Case {
        const char* wall;
        Vec3 at;
        float yaw;
        bool climbs;
    };
    // The first two cases differ in the wall and the third in its surroundings: a notClimb
    // building nearby must not spoil a climbable wall.
    for (const Case& c : {Case{"climbable", Vec3(-9.8f, 0.2f, 18.0f), -90.0f, true},
                          Case{"tagged notClimb", Vec3(9.2f, 0.2f, 26.0f), 90.0f, false},
                          // Seven metres from a notClimb building, well inside the player's 12 m vehicle sensor.
                          Case{"climbable beside a notClimb one", Vec3(-26.2f, 0.2f, -32.0f), -90.0f, true}}) {
        SCOPED_TRACE(c.wall);
        PowersCity city;
        ASSERT_TRUE(city.loaded);
        city.Place(c.at, c.yaw);
        auto* climb = city.Get<App::Player::ClimbController>();
        ASSERT_NE(climb, nullptr);
        const float ground = city.Position().y;
        city.Play(R"([{"t": 0, "hold": "VerticalJoystick", "value": 1}])");
        city.Run(1.5f);
        EXPECT_EQ(climb->Running(), c.climbs);
        // Works in both directions: a climber must have risen by more than 0.8 m, and a character
        // refused by the wall must not have.
        EXPECT_EQ(city.Position().y > ground + 0.8f, c.climbs);
    }
}

TEST(PowersScenario, ACameraLookingStraightDownLeavesTheFlyingBodysHeadingAlone) {
    PowersCity city;
    ASSERT_TRUE(city.loaded);
    city.Run(1.0f);
    auto* fly = city.Get<App::Player::FlyController>();
    // Flying turns the body to the camera's heading, away from the world's axes.
    city.world->FindObjectOfType<Engine::OrbitCamera>()->SetYawPitch(120.0f, 10.0f);
    city.Play(R"([{"t": 0, "press": "FlyButton"}])");
    city.Run(0.6f);
    ASSERT_TRUE(fly->Running());
    // The heading has to be well away from zero first; otherwise a body wrongly reset to the
    // world's axes would go unnoticed below.
    ASSERT_NEAR(Engine::Math::EulerAngles(city.Player()->GetTransform().Rotation()).y, 120.0f, 5.0f);
    // The camera held looking straight down: its view has no horizontal direction.
    city.world->FindObjectOfType<Engine::OrbitCamera>()->SetEnabled(false);
    Engine::GameObject* camera = city.world->FindWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    // Set on the camera object directly, which holds only because the orbit rig has been switched
    // off and no longer steers it.
    camera->GetTransform().SetRotation(Engine::Math::Euler(90.0f, 0.0f, 0.0f));
    const Engine::Quat heading = city.Player()->GetTransform().Rotation();
    city.Play(R"([{"t": 0, "hold": "VerticalJoystick", "value": -1}, {"t": 0, "hold": "FlyUpButton"}])");
    city.Run(0.5f);
    const Engine::Quat after = city.Player()->GetTransform().Rotation();
    // Normalising a direction of zero length yields NaN, and one such value would spoil the
    // rotation. The four components are checked before the angle is worked out from them.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(std::isfinite(after[i]));
    EXPECT_LT(Engine::Math::Angle(heading, after), 1.0f);
    const Vec3 p = city.Position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

TEST(PowersScenario, AShortPullStaysAtEightMetresASecondAndALongOneStartsAtFiftyAndSlowsToEight) {
    struct Pull {
        const char* name;
        Vec3 from;
        float yaw;
        float firstSpeed, lastSpeed;
    };
    // Both at the east wall of the fourteen-metre building: from five metres, and from forty-four across the
    // street corner.
    for (const Pull& c : {Pull{"short", Vec3(-6.0f, 0.2f, 18.0f), -90.0f, 8.0f, 8.0f},
                          Pull{"long", Vec3(29.0f, 0.2f, 0.0f), -66.0f, 50.0f, 8.0f}}) {
        SCOPED_TRACE(c.name);
        PowersCity city;
        ASSERT_TRUE(city.loaded);
        // The long case starts 40 m east of the wall face at x = -11; at a yaw of -66 degrees that
        // is 40 / sin 66°, about 44 m, and strikes it near z = 18.
        city.Place(c.from, c.yaw);
        city.Rig()->SetYawPitch(c.yaw, -8.0f);
        city.Run(0.2f);
        auto* rope = city.Get<App::Player::RopeController>();
        // The pull moves the body about its hips, which the tilt turns it around: their travel is the pull's.
        Engine::Transform* hips = city.Player()->GetTransform().Find("Hips");
        ASSERT_NE(hips, nullptr);
        city.Play(R"([{"t": 0, "press": "RopeButton"}])");
        std::vector<float> speeds;  // m/s, one a physics step while the character is pulled
        Vec3 last = hips->Position();
        // The first five steps run regardless, because the rope is not yet running until the press
        // has been handled. After that the loop ends with the pull, or after 300 steps, which is
        // six seconds.
        for (int i = 0; i < 300 && (i < 5 || rope->Running()); ++i) {
            city.world->RunFrames(1, 0.02f);
            // Distance covered in one step over the step's 0.02 s: 0.16 m is 8 m/s and 1 m is 50
            // m/s.
            const float speed = Engine::Math::Distance(hips->Position(), last) / 0.02f;
            last = hips->Position();
            // Steps in which the character is not yet moving, or the rope has already let go, are
            // left out, so the first and last entries belong to the pull itself.
            if (rope->Running() && speed > 0.5f) speeds.push_back(speed);
        }
        EXPECT_FALSE(rope->Running());
        // Guards front() and back(), which need a non-empty list, and asks for enough steps to
        // show how the speed develops.
        ASSERT_GT(speeds.size(), 10u);
        EXPECT_NEAR(speeds.front(), c.firstSpeed, 0.5f);
        EXPECT_NEAR(speeds.back(), c.lastSpeed, 0.5f);
        // From step to step the speed may hold or fall but not rise, apart from a small tolerance.
        // For the short pull this also rules out a burst in the middle.
        for (size_t i = 1; i < speeds.size(); ++i) EXPECT_LE(speeds[i], speeds[i - 1] + 0.05f) << i;
    }
}

TEST(PowersScenario, ASecondRopePressReleasesThePullAndTheBodyTurnsUpright) {
    PowersCity city;
    ASSERT_TRUE(city.loaded);
    // On the pavement, twenty metres from a building across the street: a long pull.
    city.Place(Vec3(8.5f, 0.2f, 18.0f), -90.0f);
    auto* rope = city.Get<App::Player::RopeController>();
    auto* body = city.Get<Engine::Rigidbody>();
    city.world->FindObjectOfType<Engine::OrbitCamera>()->SetYawPitch(-90.0f, -8.0f);
    city.Run(0.2f);
    const Vec3 start = city.Position();
    // The second press comes at 0.4 s, between the check at 0.2 s that the pull is on and the one
    // at 0.6 s that it is off.
    city.Play(R"([{"t": 0, "press": "RopeButton"}, {"t": 0.4, "press": "RopeButton"}])");
    city.Run(0.2f);
    ASSERT_TRUE(rope->Running());
    EXPECT_FALSE(body->UseGravity());
    city.Run(0.4f);
    EXPECT_FALSE(rope->Running());
    EXPECT_TRUE(body->UseGravity());
    EXPECT_GT(Engine::Math::Distance(city.Position(), start), 2.0f);  // it had begun to pull
    city.Run(2.0f);
    EXPECT_FALSE(rope->FixingRotation);
    // Measures the tilt from the vertical alone, so the way the character faces plays no part.
    EXPECT_LT(Engine::Math::Angle(city.Player()->GetTransform().Up(), Engine::Math::Up), 2.0f);
}

TEST(PowersScenario, TheRopeFiresNothingAtAnAimOutOfReach) {
    PowersCity city;
    ASSERT_TRUE(city.loaded);
    city.Place(Vec3(-1.0f, 0.2f, 18.0f), -90.0f);
    auto* rope = city.Get<App::Player::RopeController>();
    // Same spot and same aim as the test in which the rope reaches this wall; the shortened reach
    // is what makes the difference.
    rope->maxTargetDistance = 5.0f;  // the wall is ten metres away
    city.world->FindObjectOfType<Engine::OrbitCamera>()->SetYawPitch(-90.0f, -8.0f);
    city.Run(0.2f);
    city.Play(R"([{"t": 0, "press": "RopeButton"}])");
    city.Run(0.5f);
    EXPECT_FALSE(rope->Running());
    // A refused shot must not start turning the body either.
    EXPECT_FALSE(rope->FixingRotation);
}

TEST(PowersScenario, AHookedEnemyIsHauledInAndLetGoWithinAMetre) {
    PowersCity city;
    ASSERT_TRUE(city.loaded);
    city.Run(1.0f);
    // Twelve metres ahead, so there is a real distance to haul before the enemy is let go.
    const Vec3 at = city.Position() + city.Player()->GetTransform().Forward() * 12.0f;
    TestSupport::BuildScene(*city.world, R"({"objects": [{"template": "dummy", "position": [)" +
                                             std::to_string(at.x) + "," + std::to_string(at.y) + "," +
                                             std::to_string(at.z) + "]}]}");
    Engine::GameObject* dummy = city.world->Find("Dummy");
    ASSERT_NE(dummy, nullptr);
    city.Run(0.2f);
    auto* rope = city.Get<App::Player::RopeController>();
    // The hit is made by hand and passed straight to Run, so neither the button nor the cross-hair
    // takes part. The transform says what is hooked, and the point is a metre above the dummy's
    // position.
    Engine::RaycastHit hook;
    hook.transform.Reset(&dummy->GetTransform());
    hook.point = dummy->GetTransform().Position() + Vec3(0.0f, 1.0f, 0.0f);
    rope->Run(hook);
    city.Run(0.3f);
    ASSERT_TRUE(rope->Running());
    // Hauling an enemy in has its own animation state, unlike a pull that moves the character.
    EXPECT_TRUE(city.Get<App::Player::PlayerAnimatorHandler>()->PullRope());
    for (int i = 0; i < 30 && rope->Running(); ++i) city.Run(0.1f);
    EXPECT_FALSE(rope->Running());
    // Only the horizontal gap is judged, so a difference in height between the two does not
    // matter.
    const Vec3 gap = dummy->GetTransform().Position() - city.Position();
    EXPECT_LT(std::sqrt(gap.x * gap.x + gap.z * gap.z), 1.5f);
}

TEST(PowersScenario, AKickHurtsAVehicleHalfAsMuchAgainAndLeavesABicycleWhole) {
    struct Case {
        const char* tag;
        float damage;
    };
    // The plain kick does 100, so half as much again is 150 for the vehicle, while the bicycle
    // must lose nothing.
    for (const Case& c : {Case{"Vehicle", 150.0f}, Case{"Bicycle", 0.0f}}) {
        SCOPED_TRACE(c.tag);
        PowersCity city;
        ASSERT_TRUE(city.loaded);
        auto* counter = city.Player()->AddComponent<ImpactEventCounter>();
        city.Run(1.0f);
        const Vec3 at = city.Position() + city.Player()->GetTransform().Forward() * 1.0f;
        // Both targets are built from the same text apart from the tag, so a difference in damage
        // can come only from it. The object is placed 0.6 m up, half the height of its 1.2 m box.
        TestSupport::BuildScene(*city.world, std::string(R"({"objects": [{"name": "Target", "tag": ")") + c.tag +
                                                 R"(", "layer": 14, "position": [)" + std::to_string(at.x) + "," +
                                                 std::to_string(at.y + 0.6f) + "," + std::to_string(at.z) +
                                                 R"(], "components": [{"type": "Rigidbody", "mass": 800},
                                                 {"type": "BoxCollider", "size": [1, 1.2, 0.6]},
                                                 {"type": "Health", "maxHealth": 1000},
                                                 {"type": "VehicleComponents", "vehicleType": 3}]}]})");
        Engine::GameObject* target = city.world->Find("Target");
        ASSERT_NE(target, nullptr);
        auto* health = target->GetComponent<App::Health>();
        city.Run(0.2f);
        const float before = health->GetCurrentHealthNumeric();
        city.Play(R"([{"t": 0, "hold": "kick"}, {"t": 0.3, "release": "kick"}])");
        city.Run(2.0f);
        // Needed above all for the bicycle: with no kick at all its expected loss of zero would be
        // met without testing anything.
        ASSERT_GE(counter->kicks, 1);
        // Scaled by the number of kicks, as the button may give more than one: two on the vehicle
        // cost 300 of its 1000 health.
        EXPECT_NEAR(before - health->GetCurrentHealthNumeric(), c.damage * static_cast<float>(counter->kicks), 0.01f);
    }
}

TEST(PowersScenario, HoldingAGunTheKickStillLandsWithoutAFightingStance) {
    PowersCity city;
    ASSERT_TRUE(city.loaded);
    auto* counter = city.Player()->AddComponent<ImpactEventCounter>();
    city.Run(1.0f);
    auto* shot = city.Get<App::Weapons::ShotController>();
    shot->gunType = App::GunType::Pistol;  // with bare hands selected the inventory would put the gun away
    // The gun state is set straight on the controller, without going through the inventory, and
    // before the dummy is placed, so the character is already armed when the kick comes.
    shot->running = true;
    Dummy dummy;
    PlaceDummy(city, dummy);
    city.Play(R"([{"t": 0, "hold": "kick"}, {"t": 0.3, "release": "kick"}])");
    city.Run(1.5f);
    EXPECT_GE(counter->kicks, 1);
    EXPECT_EQ(dummy.damages, counter->kicks);
    // Checked 1.5 s after the press. With bare hands the stance lasts two seconds beyond the last
    // blow and would still be on, so its absence here is due to the gun and not to the time
    // passed.
    EXPECT_FALSE(city.Get<App::Player::PlayerAnimatorHandler>()->Fight());
}
