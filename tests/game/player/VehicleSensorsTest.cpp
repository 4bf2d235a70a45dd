// The two trigger sensors of the player: which car stands nearby, which door handle the hands touch.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameModule.h"
#include "game/player/VehicleHandleSensor.h"
#include "game/player/VehicleSensor.h"
#include "game/vehicles/VehicleComponents.h"
#include "support/TestWorld.h"

namespace {

// A sensor at the origin and three floating vehicles around it: a car with its door handle, and a motorbike.
const char* Scene = R"({"objects": [
  {"name": "Sensors", "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 3},
                                     {"type": "VehicleSensor"}, {"type": "VehicleHandleSensor"}]},
  {"name": "Car", "tag": "Vehicle", "position": [1.5, 0, 0],
   "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "useGravity": false}, {"type": "VehicleComponents", "vehicleType": 0}],
   "children": [{"name": "Handle", "tag": "HandleTrigger", "position": [-0.6, 0, 0],
                 "components": [{"type": "BoxCollider", "isTrigger": false}]}]},
  {"name": "Bike", "tag": "Vehicle", "position": [-1.5, 0, 0],
   "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "useGravity": false}, {"type": "VehicleComponents", "vehicleType": 1}]}
]})";

class VehicleSensors : public ::testing::Test {
protected:
    void SetUp() override {
        App::RegisterGameTypes();
        world = TestSupport::MakeWorld();
        world->MakeCurrent();
        TestSupport::BuildScene(*world, Scene);
        sensor = world->Find("Sensors")->GetComponent<App::Player::VehicleSensor>();
        handles = world->Find("Sensors")->GetComponent<App::Player::VehicleHandleSensor>();
        car = world->Find("Car");
        bike = world->Find("Bike");
        ASSERT_TRUE(sensor && handles && car && bike);
    }
    void Steps(int n) { world->RunFrames(n, 0.02f); }
    void Away(Engine::GameObject* go) {
        go->GetTransform().SetPosition(Engine::Vec3(100.0f, 0.0f, 0.0f));
        go->GetComponent<Engine::Rigidbody>()->SetVelocity(Engine::Vec3(0.0f));
    }

    std::unique_ptr<Engine::World> world;
    App::Player::VehicleSensor* sensor = nullptr;
    App::Player::VehicleHandleSensor* handles = nullptr;
    Engine::GameObject* car = nullptr;
    Engine::GameObject* bike = nullptr;
};

}  // namespace

TEST_F(VehicleSensors, HoldTheCarNearbyAndNeverAnotherKindOfVehicle) {
    Steps(3);
    ASSERT_TRUE(sensor->Triggered());
    EXPECT_EQ(sensor->Components(), car->GetComponent<App::Vehicles::VehicleComponents>());
    Away(car);
    Steps(3);
    EXPECT_FALSE(sensor->Triggered()) << "the motorbike is still inside, but only cars are walked to";
}

TEST_F(VehicleSensors, TellAnyHandleFromTheTargetHandle) {
    Steps(3);
    EXPECT_TRUE(handles->Triggered());
    EXPECT_FALSE(handles->TargetTriggered());
    Engine::Transform* handle = &world->Find("Car/Handle")->GetTransform();
    handles->SetTargetHandle(handle);
    Steps(2);
    EXPECT_TRUE(handles->TargetTriggered());
    EXPECT_EQ(&handles->GetTargetTrigger()->GetTransform(), handle);
    // Choosing another target forgets that the old one was touching, at once.
    handles->SetTargetHandle(&bike->GetTransform());
    EXPECT_FALSE(handles->TargetTriggered());
    Away(car);
    Steps(3);
    EXPECT_FALSE(handles->Triggered());
}
