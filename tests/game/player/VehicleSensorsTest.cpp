// The two trigger sensors of the player: which car stands nearby, which door handle the hands touch.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/data/ProjectSettings.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameModule.h"
#include "game/player/VehicleHandleSensor.h"
#include "game/player/VehicleSensor.h"
#include "game/vehicles/VehicleComponents.h"
#include "tests/game/player/PlayerTestSupport.h"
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

// Runs the sensors against the small scene above, where one object carries both of them behind a
// single trigger sphere of radius 3. Car and bike stand 1.5 to either side, so both are inside
// from the start. Contacts become visible only after physics steps, so each test steps first and
// then asks. The world owns all the objects, and the pointers last as long as it does.
class VehicleSensors : public ::testing::Test {
protected:
    void SetUp() override {
        // The types have to be registered before the scene is built, because the scene text names
        // its components by type.
        App::RegisterGameTypes();
        world = TestSupport::MakeWorld();
        world->MakeCurrent();
        TestSupport::BuildScene(*world, Scene);
        sensor = world->Find("Sensors")->GetComponent<App::Player::VehicleSensor>();
        handles = world->Find("Sensors")->GetComponent<App::Player::VehicleHandleSensor>();
        car = world->Find("Car");
        bike = world->Find("Bike");
        // A missing object or component stops the test here, before its body could follow a null
        // pointer.
        ASSERT_TRUE(sensor && handles && car && bike);
    }
    void Steps(int n) { world->RunFrames(n, 0.02f); }
    // Moves a vehicle far outside the sphere and stops it. Gravity is off for these bodies, so it
    // stays there, and child objects such as the car's handle travel with it.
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
    // Only the car leaves. If the sensor took any vehicle, it would now hold the bike and still be
    // triggered.
    Away(car);
    Steps(3);
    EXPECT_FALSE(sensor->Triggered()) << "the motorbike is still inside, but only cars are walked to";
}

TEST_F(VehicleSensors, TellAnyHandleFromTheTargetHandle) {
    Steps(3);
    EXPECT_TRUE(handles->Triggered());
    // No target has been chosen yet, so touching a handle sets only the general answer. The handle
    // lies at 1.5 - 0.6 = 0.9, inside the sphere.
    EXPECT_FALSE(handles->TargetTriggered());
    Engine::Transform* handle = &world->Find("Car/Handle")->GetTransform();
    // The handle was already touching before it became the target, so the sensor has to notice a
    // contact that merely continues, not just a new one.
    handles->SetTargetHandle(handle);
    Steps(2);
    EXPECT_TRUE(handles->TargetTriggered());
    EXPECT_EQ(&handles->GetTargetTrigger()->GetTransform(), handle);
    // Choosing another target forgets that the old one was touching, at once.
    handles->SetTargetHandle(&bike->GetTransform());
    EXPECT_FALSE(handles->TargetTriggered());
    // The handle leaves together with its parent car, which ends the general contact as well.
    Away(car);
    Steps(3);
    EXPECT_FALSE(handles->Triggered());
}

// The player's sensors sit on a layer of their own that meets vehicles and their handles only: a car parked
// beside the player is found, the people standing around are not even looked at, and the humanoid body the
// people are made of carries no sensor at all.
TEST(PlayerSensors, MeetTheCarAndItsHandleButNotThePeopleAround) {
    // The extra text is pasted right behind the player object, so it opens with a comma rather
    // than ending in one. The car's box is 2 wide around x = 4 and spans 3 to 5, and the handle
    // sits at 4 - 3.3 = 0.7.
    auto world = PlayerTests::FlatGroundWithPlayer(R"(,
      {"name": "Car", "tag": "Vehicle", "layer": 14, "position": [4, 1, 0],
       "components": [{"type": "BoxCollider", "size": [2, 1.4, 4]}, {"type": "Rigidbody", "isKinematic": true},
                      {"type": "VehicleComponents", "vehicleType": 0}],
       "children": [{"name": "Handle Trigger", "tag": "HandleTrigger", "layer": 15, "position": [-3.3, 0, 0.3],
                     "components": [{"type": "BoxCollider", "size": [0.4, 1, 0.6], "isTrigger": true}]}]},
      {"template": "humanoid", "name": "Pedestrian A", "position": [-3, 0.05, 2]},
      {"template": "humanoid", "name": "Pedestrian B", "position": [2, 0.05, -5]})");
    Engine::GameObject* player = PlayerTests::Player(*world);
    ASSERT_NE(player, nullptr);
    world->RunFrames(10, 0.02f);
    // In the player template the sensors sit on child objects, so they are looked up through the
    // children.
    auto* vehicles = player->GetComponentInChildren<App::Player::VehicleSensor>();
    auto* handles = player->GetComponentInChildren<App::Player::VehicleHandleSensor>();
    ASSERT_TRUE(vehicles && handles);
    EXPECT_TRUE(vehicles->Triggered());
    EXPECT_EQ(vehicles->Components(), world->Find("Car")->GetComponent<App::Vehicles::VehicleComponents>());
    // The handle trigger covers x from 0.5 to 0.9 and z from 0 to 0.6. This puts the player at its
    // middle in x, so that the hands' sensor meets it.
    player->GetTransform().SetPosition(Engine::Vec3(0.7f, 0.05f, 0.0f));
    world->RunFrames(3, 0.02f);
    ASSERT_TRUE(handles->Triggered());
    EXPECT_EQ(handles->GetTrigger()->Name(), "Handle Trigger");
    for (const char* sensor : {"Vehicle Sensor", "Handle Sensor"}) {
        Engine::Transform* t = player->GetTransform().Find(sensor);
        ASSERT_NE(t, nullptr) << sensor;
        const int own = t->GetGameObject().Layer();
        // The collision settings are asked directly, because a sensor that met people and then
        // ignored them would pass every contact check above. Ground and Climbable must be excluded
        // too.
        for (const char* layer : {"Player", "Enemy", "Ragdoll", "Ground", "Climbable"})
            EXPECT_FALSE(world->Slot<Engine::ProjectSettings>().LayersCollide(own, world->LayerFromName(layer)))
                << sensor << " meets layer " << layer;
    }
    // Pedestrians come from the humanoid template, so a sensor placed there by mistake would turn
    // up in both of them.
    for (const char* name : {"Pedestrian A", "Pedestrian B"}) {
        Engine::GameObject* pedestrian = world->Find(name);
        ASSERT_NE(pedestrian, nullptr);
        EXPECT_EQ(pedestrian->GetComponentInChildren<App::Player::VehicleSensor>(true), nullptr) << name;
        EXPECT_EQ(pedestrian->GetComponentInChildren<App::Player::VehicleHandleSensor>(true), nullptr) << name;
    }
}
