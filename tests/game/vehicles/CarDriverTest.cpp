// Getting into a car, sitting, getting out and throwing a driver out, on flat ground beside a parked sedan.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "game/core/Health.h"
#include "game/player/RagdollHelper.h"
#include "game/vehicles/DoorReservator.h"
#include "tests/game/vehicles/VehicleTestSupport.h"

using namespace VehicleTests;
using App::Vehicles::CarDriver;
using App::Vehicles::VehicleStatus;

namespace {

// The car state the character's animator is in, by the name of the state.
std::string CarState(App::Player::PlayerAnimatorHandler& a) {
    // The first running state in this order wins, so if two were running at once the earlier one
    // would be reported. "Grounded" only means that none of the car states is running.
    if (a.OpenCarDoorState().Running()) return "OpenCarDoor";
    if (a.ThrowOutDriverState().Running()) return "ThrowOutDriver";
    if (a.GetInCarState().Running()) return "GetInCar";
    if (a.CloseCarDoorFromInsideState().Running()) return "CloseCarDoorFromInside";
    if (a.SittingInCarState().Running()) return "SittingInCar";
    if (a.GetOutOffCarState().Running()) return "GetOutOffCar";
    if (a.CloseCarDoorState().Running()) return "CloseCarDoor";
    return "Grounded";
}

// Runs up to `seconds`, listing each state the player's animator enters, until `done` holds.
template <class F>
std::vector<std::string> FollowStates(CarWorld& w, float seconds, F done) {
    std::vector<std::string> states;
    // The condition is tested before each frame, so one that already holds gives an empty list.
    // Running out of time is not reported here: the states seen so far are returned, and the
    // caller's comparison with the expected list has to catch it.
    for (float t = 0.0f; t < seconds && !done(); t += Frame) {
        w.world->RunFrames(1, Frame);
        const std::string s = CarState(w.Animator(w.player));
        // Only repeats in a row are dropped. A state entered again later is listed again, as
        // "Grounded" is at both ends of the case that only throws the driver out.
        if (states.empty() || states.back() != s) states.push_back(s);
    }
    return states;
}

struct Counter {
    int count = 0;
    // The handler keeps this counter's address, so a hooked counter must not be copied or moved in
    // place of the original, and must still exist whenever the event fires.
    void Hook(Engine::Event<>& e) { e.Subscribe([this] { ++count; }); }
};

const char* CrewScene = R"(, {"template": "driver", "name": "Crew", "position": [10, 0, 10]})";

// The flags choose the scene and the first argument of Run; the list holds the states expected
// from the first frame after Run until the seat is taken or the player has stopped.
struct GetOnCase {
    const char* name;
    bool crewed;
    bool onlyThrowOut;
    std::vector<std::string> states;
};

}  // namespace

// The fixture holds nothing, because the scene depends on the case and is built in the test body.
class GettingOn : public ::testing::TestWithParam<GetOnCase> {};

TEST_P(GettingOn, FollowsTheCarStatesAndTakesTheSeatOrLeaves) {
    const GetOnCase& c = GetParam();
    CarWorld w(c.crewed ? CrewScene : "");
    ASSERT_TRUE(w.player && w.vehicle && w.driver);
    Engine::GameObject* crew = w.world->Find("Crew");
    w.Run(0.5f);
    // The crew has to be seated before the player starts, as an occupied seat is what brings
    // ThrowOutDriver into the sequence.
    if (crew) {
        crew->GetComponent<CarDriver>()->RunDirectlySitting(w.vehicle);
        w.Run(0.2f);
        ASSERT_EQ(w.Status(), VehicleStatus::AI);
    }
    Counter kickedOut, wasKickedOut, stopped;
    kickedOut.Hook(w.driver->OnKickOutDriver);
    Engine::Vec3 landed(0.0f);
    if (crew) {
        wasKickedOut.Hook(crew->GetComponent<CarDriver>()->OnKickedOutOffVehicle);
        // The place is read inside the event, at the moment of the throw, because the ragdoll may
        // move in the frames that follow. If the event never came, the offset would stay zero and
        // the half-metre checks would fail.
        crew->GetComponent<CarDriver>()->OnKickedOutOffVehicle.Subscribe(
            [&] { landed = crew->GetTransform().Position() - w.vehicle->handleTrigger->Position(); });
    }
    stopped.Hook(w.driver->AfterStop);
    w.StandAtHandle();
    w.Run(0.1f);

    w.driver->Run(c.onlyThrowOut, false, false);
    // No frame has run since the call, so both the running flag and the door reservation must be
    // set by Run itself.
    ASSERT_TRUE(w.driver->running);
    EXPECT_EQ(w.vehicle->doorReservator->Reservator(), &w.player->GetTransform());
    const bool seats = !c.onlyThrowOut;
    // Seated cases wait for the driver's own state and for the vehicle's driver link, since the
    // checks below read both sides. The other case ends when the driver stops running.
    const auto states = FollowStates(w, 8.0f, [&] {
        return seats ? w.driver->SittingInVehicle() && w.vehicle->driver : !w.driver->running;
    });
    EXPECT_EQ(states, c.states);

    EXPECT_FALSE(w.vehicle->doorReservator->Reserved()) << "the door is free once seated or gone";
    if (seats) {
        EXPECT_EQ(w.vehicle->driver.Get(), &w.player->GetTransform());
        EXPECT_EQ(w.Status(), VehicleStatus::Player);
        EXPECT_EQ(w.car->Name(), "stolen");
        EXPECT_LT(glm::distance(w.player->GetTransform().Position(), w.vehicle->sitPoint->Position()), 0.01f);
    } else {
        EXPECT_EQ(w.vehicle->driver.Get(), nullptr);
        EXPECT_EQ(w.Status(), VehicleStatus::EmptyOff);
        EXPECT_EQ(w.car->Name(), "Sedan") << "a car the player never sat in is not stolen";
        EXPECT_EQ(stopped.count, 1);
    }
    if (crew) {
        // Thrown out beside the driver's door, half a metre further out, lying as a ragdoll but alive.
        EXPECT_EQ(kickedOut.count, 1);
        EXPECT_EQ(wasKickedOut.count, 1);
        EXPECT_FALSE(crew->GetComponent<CarDriver>()->running);
        EXPECT_EQ(crew->GetTransform().Parent(), nullptr);
        EXPECT_TRUE(crew->GetComponent<App::Player::RagdollHelper>()->Ragdolled());
        EXPECT_FALSE(crew->GetComponent<App::Health>()->Dead());
        const Engine::Vec3 outwards = -w.car->GetTransform().Right();
        // The two checks work together: 0.5 along the outward direction and 0.5 in total leave no
        // room for an offset along the car or in height. A further 0.3 along the car, for example,
        // would make the length about 0.58.
        EXPECT_NEAR(glm::dot(landed, outwards), 0.5f, 0.01f);
        EXPECT_NEAR(glm::length(landed), 0.5f, 0.01f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GettingOn,
    ::testing::Values(
        GetOnCase{"emptyCar", false, false, {"Grounded", "OpenCarDoor", "GetInCar", "CloseCarDoorFromInside", "SittingInCar"}},
        GetOnCase{"crewedCar", true, false,
                  {"Grounded", "OpenCarDoor", "ThrowOutDriver", "GetInCar", "CloseCarDoorFromInside", "SittingInCar"}},
        GetOnCase{"onlyThrowTheDriverOut", true, true, {"Grounded", "OpenCarDoor", "ThrowOutDriver", "Grounded"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Leaving a tilted car: the character climbs out to the handle and stands upright there, keeping its heading.
TEST(CarDriver, GetsOutAtTheHandleUpright) {
    CarWorld w;
    w.Run(0.5f);
    w.driver->RunDirectlySitting(w.vehicle);
    w.Run(0.2f);
    ASSERT_TRUE(w.driver->SittingInVehicle());
    Counter stopped;
    stopped.Hook(w.driver->AfterStop);
    auto* body = w.car->GetComponent<Engine::Rigidbody>();
    // Kinematic, so that gravity and the wheels cannot bring the car back level while the
    // character climbs out.
    body->SetKinematic(true);
    // The heading of 30 degrees must survive the exit and the roll of 12 must not; the checks on
    // the up vector and the yaw tell the two apart.
    w.car->GetTransform().SetRotation(Engine::Math::Euler(0.0f, 30.0f, 12.0f));
    w.Run(0.1f);
    w.Press("VehicleButton");
    EXPECT_FALSE(w.Animator(w.player).UseCar());
    // The list starts with "SittingInCar" although UseCar is already off: the animator is still in
    // that state in the first frame followed.
    const auto states = FollowStates(w, 6.0f, [&] { return !w.driver->running; });
    EXPECT_EQ(states, (std::vector<std::string>{"SittingInCar", "GetOutOffCar", "CloseCarDoor", "Grounded"}));
    EXPECT_EQ(stopped.count, 1);
    EXPECT_EQ(w.vehicle->driver.Get(), nullptr);
    EXPECT_EQ(w.Status(), VehicleStatus::EmptyOff);
    EXPECT_EQ(w.player->GetTransform().Parent(), nullptr);
    EXPECT_LT(glm::distance(w.player->GetTransform().Position(), w.vehicle->handleTrigger->Position()), 0.05f);
    EXPECT_LT(Engine::Math::Angle(w.player->GetTransform().Up(), Engine::Math::Up), 0.01f);
    EXPECT_NEAR(w.player->GetTransform().EulerAngles().y, w.vehicle->handleTrigger->EulerAngles().y, 1.0f);
    // A body left kinematic would no longer answer to gravity or collisions once on foot.
    EXPECT_FALSE(w.player->GetComponent<Engine::Rigidbody>()->IsKinematic());
}

// Someone else at the door keeps the player out until they let go; a free door lets the player in.
TEST(CarDriver, ADoorHeldBySomeoneElseRefusesTheSecondCharacter) {
    CarWorld w(CrewScene);
    w.Run(0.5f);
    Engine::Transform* other = &w.world->Find("Crew")->GetTransform();
    // The reservation is made directly, without the crew coming to the door, so the test depends
    // on the reservation alone.
    ASSERT_TRUE(w.vehicle->doorReservator->Reserve(other));
    w.StandAtHandle();
    w.Run(0.1f);
    w.Press("VehicleButton");
    EXPECT_FALSE(w.driver->running);
    w.vehicle->doorReservator->ReleaseReservation(other);
    // The same press from the same place now succeeds, which shows that the reservation was what
    // refused it before.
    w.Press("VehicleButton");
    EXPECT_TRUE(w.driver->running);
}

// Thrown out while still walking onto the handle: free at once, as a ragdoll, and told so.
TEST(CarDriver, ThrownOutOnTheWayToTheHandleIsFreeAndRagdolled) {
    CarWorld w;
    w.Run(0.5f);
    w.StandAtHandle();
    // Starting 0.3 away from the handle leaves a stretch to walk, so the press does not go
    // straight to the door.
    w.player->GetTransform().Translate(Engine::Vec3(-0.3f, 0.0f, 0.0f), true);
    w.Run(0.1f);
    Counter stopped, kicked;
    stopped.Hook(w.driver->AfterStop);
    kicked.Hook(w.driver->OnKickedOutOffVehicle);
    w.Press("VehicleButton");
    // Both flags are required, or the throw below would be testing some later stage.
    ASSERT_TRUE(w.driver->running && w.driver->moveTowardVehicleHandle);
    // No frame runs between this call and the checks, so the whole release has to happen within
    // it.
    w.driver->HandleKickOutOffVehicle(false);
    EXPECT_FALSE(w.driver->running);
    EXPECT_EQ(stopped.count, 1);
    EXPECT_EQ(kicked.count, 1);
    EXPECT_TRUE(w.player->GetComponent<App::Player::RagdollHelper>()->Ragdolled());
    EXPECT_FALSE(w.vehicle->doorReservator->Reserved());
    EXPECT_EQ(w.player->GetTransform().Parent(), nullptr);
}

// A second driver's handle on the far side mirrors the getting-on animation; the usual one does not.
TEST(CarDriver, GettingOnFromTheRightHandleMirrors) {
    // Each side gets a fresh world, so nothing carries over from the first pass; the usual handle
    // goes first.
    for (bool right : {false, true}) {
        CarWorld w(R"(, {"name": "Right Handle", "tag": "HandleTrigger", "layer": 15, "position": [4.5, 0, 0.26],
                        "rotation": [0, -90, 0], "components": [{"type": "BoxCollider", "isTrigger": true,
                        "center": [0, 1, 0], "size": [1, 1.6, 0.9]}]})");
        Engine::Transform* rightHandle = &w.world->Find("Right Handle")->GetTransform();
        rightHandle->SetParent(&w.car->GetTransform(), true);
        // The vehicle learns of its second handle only through this link, which is set before any
        // frame runs.
        w.vehicle->rightHandleTrigger.Reset(rightHandle);
        w.Run(0.5f);
        if (right) w.player->GetTransform().SetPositionAndRotation(rightHandle->Position(), rightHandle->Rotation());
        else w.StandAtHandle();
        w.Run(0.1f);
        w.Press("VehicleButton");
        // Without this, a press that did nothing could pass the unmirrored case, where the flag is
        // expected to be false.
        ASSERT_TRUE(w.driver->running) << right;
        EXPECT_EQ(w.Animator(w.player).MirrorGetInVehicle(), right);
    }
}
