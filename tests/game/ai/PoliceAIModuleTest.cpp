// The officer's duty on a small piece of ground: it finds a dead body within 30 m, runs to it, investigates it in
// one of two poses that alternate every 4 to 6 s, and stops as soon as the body is gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/nav/NavigationSystem.h"
#include "game/ai/DeathEnemiesMonitor.h"
#include "game/ai/NavmeshWalker.h"
#include "game/ai/PoliceAIModule.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "tests/game/ai/PerceptionSupport.h"

using App::AI::NavmeshWalker;
using App::AI::NavmeshWalkerState;
using App::AI::PoliceAIModule;
using Engine::Vec3;

namespace {

// An officer at the origin on walkable ground, and `extra` objects (JSON, with a comma).
std::unique_ptr<Engine::World> OfficerWith(const std::string& extra) {
    auto world = PlayerTests::MakeGameWorld();
    world->GetSystem<Engine::NavigationSystem>()->SetCacheDirectory("");
    TestSupport::BuildScene(*world, std::string(R"({"objects": [)") + PerceptionTests::PoliceServices() + R"(,
        {"name": "Ground", "layer": 20, "position": [0, -0.5, 0], "components": [
          {"type": "BoxCollider", "size": [60, 1, 60]}, {"type": "NavMeshSource", "size": [60, 1, 60], "area": 0}]},
        {"template": "driver", "name": "Officer", "position": [0, 0.05, 0],
         "set": {"CharacterControl": {"optimizedForAI": true}},
         "components": [{"type": "NavMeshAgent", "radius": 0.3, "height": 1.8, "stoppingDistance": 0.3}],
         "children": [{"name": "Handle Sensor", "layer": 16, "position": [0, 1.0, 0.3], "components": [
                         {"type": "SphereCollider", "isTrigger": true, "radius": 0.6}, {"type": "VehicleHandleSensor"}]},
                      {"name": "AI", "components": [{"type": "NavmeshWalker"},
                                                    {"type": "PoliceAIModule", "enabled": false}]}]})" + extra + "]}");
    return world;
}

std::unique_ptr<Engine::World> OfficerAndBody() {
    return OfficerWith(R"(, {"template": "humanoid", "name": "Body", "position": [0, 0.05, 12]})");
}

}  // namespace

TEST(PoliceAIModuleTest, InvestigatesABodyInTwoAlternatingPosesUntilItIsGone) {
    auto world = OfficerAndBody();
    auto run = [&](float seconds) { world->RunSeconds(seconds, PerceptionTests::Frame); };
    Engine::GameObject* officer = world->Find("Officer");
    Engine::GameObject* body = world->Find("Body");
    auto* module = officer->GetComponentInChildren<PoliceAIModule>(true);
    auto* animator = officer->GetComponent<App::Player::PlayerAnimatorHandler>();
    auto* walker = officer->GetComponentInChildren<NavmeshWalker>();
    run(0.5f);
    body->GetComponent<App::Health>()->Kill(0);
    run(App::AI::DeathEnemiesMonitor::CheckInterval);  // the body is listed

    module->SetEnabled(true);
    run(PoliceAIModule::SearchInterval + 0.1f);
    ASSERT_EQ(module->DeathTarget.TargetObject(), body) << "found within 30 m three seconds after starting";
    EXPECT_EQ(walker->State(), NavmeshWalkerState::FollowTarget);

    // It runs there, stops within 2 m and takes a pose.
    float waited = 0.0f;
    for (; waited < 15.0f && !animator->Investigate(); waited += 0.1f) run(0.1f);
    ASSERT_TRUE(animator->Investigate()) << "never reached the body";
    const Vec3 stood = officer->GetTransform().Position();
    EXPECT_LE(Engine::Math::Distance(stood, module->DeathTarget.TargetTransform()->Position()), 2.1f);
    EXPECT_EQ(walker->State(), NavmeshWalkerState::Stay);
    const float firstPose = animator->InvestigateBlend().TargetValue();
    EXPECT_TRUE(firstPose == 0.0f || firstPose == 1.0f);

    // The pose changes between 4 and 6 s later, and again after as long.
    int changes = 0;
    float since = 0.0f, pose = firstPose;
    for (float t = 0.0f; t < 12.5f; t += 0.1f) {
        run(0.1f);
        since += 0.1f;
        if (animator->InvestigateBlend().TargetValue() == pose) continue;
        pose = animator->InvestigateBlend().TargetValue();
        EXPECT_GE(since, 3.9f);
        EXPECT_LE(since, 6.2f);
        since = 0.0f;
        ++changes;
    }
    EXPECT_GE(changes, 2);
    EXPECT_TRUE(animator->Investigate());

    // Taken away (the ambulance, the despawner): the investigation ends on the next frame.
    world->Destroy(body);
    run(2.0f * PerceptionTests::Frame);
    EXPECT_FALSE(animator->Investigate());
    EXPECT_FALSE(module->DeathTarget.IsValid());
    module->SetEnabled(false);
    EXPECT_EQ(walker->State(), NavmeshWalkerState::Stay);
}

// With no body to attend, the officer walks back to its patrol car's door and gets in.
TEST(PoliceAIModuleTest, WithNoBodyLeftTheOfficerBoardsItsPatrolCar) {
    auto world = OfficerWith(R"(, {"template": "car_police", "name": "Patrol Car", "position": [6, 0, 8]})");
    auto run = [&](float seconds) { world->RunSeconds(seconds, PerceptionTests::Frame); };
    Engine::GameObject* officer = world->Find("Officer");
    auto* module = officer->GetComponentInChildren<PoliceAIModule>(true);
    auto* car = world->Find("Patrol Car")->GetComponent<App::Vehicles::VehicleComponents>();
    auto* driver = officer->GetComponent<App::Vehicles::CarDriver>();
    run(0.5f);
    module->myVehicle.Reset(car);
    module->SetEnabled(true);
    float waited = 0.0f;
    for (; waited < 20.0f && !driver->SittingInVehicle(); waited += 0.1f) run(0.1f);
    EXPECT_TRUE(driver->SittingInVehicle()) << "still " << Engine::Math::Distance(officer->GetTransform().Position(),
                                                                                  car->handleTrigger->Position())
                                            << " m from the handle";
    EXPECT_EQ(driver->Vehicle(), car);
}
