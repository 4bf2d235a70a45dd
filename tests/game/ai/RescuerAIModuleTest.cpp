// The paramedic's duty on a piece of flat ground: it runs to a dead body, treats it for 5 s and brings it back to
// half health half-way through, and only then turns to the next body, which waits for its own treatment.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/nav/NavigationSystem.h"
#include "game/ai/DeathEnemiesMonitor.h"
#include "game/ai/NavmeshWalker.h"
#include "game/ai/RescuerAIModule.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "tests/game/ai/PerceptionSupport.h"

using App::AI::RescuerAIModule;
using Engine::Vec3;

namespace {

// A paramedic at the origin, a body 10 m ahead and another 28 m beyond it (out of reach of the first search), and
// `extra` objects.
std::unique_ptr<Engine::World> ParamedicAndTwoBodies(const std::string& extra = "") {
    auto world = PlayerTests::MakeGameWorld();
    world->GetSystem<Engine::NavigationSystem>()->SetCacheDirectory("");
    TestSupport::BuildScene(*world, std::string(R"({"objects": [)") + PerceptionTests::PoliceServices() + R"(,
        {"name": "Ground", "layer": 20, "position": [0, -0.5, 20], "components": [
          {"type": "BoxCollider", "size": [40, 1, 80]}, {"type": "NavMeshSource", "size": [40, 1, 80], "area": 0}]},
        {"template": "driver", "name": "Paramedic", "position": [0, 0.05, 0],
         "set": {"CharacterControl": {"optimizedForAI": true}},
         "components": [{"type": "NavMeshAgent", "radius": 0.3, "height": 1.8, "stoppingDistance": 0.3}],
         "children": [{"name": "Handle Sensor", "layer": 16, "position": [0, 1.0, 0.3], "components": [
                         {"type": "SphereCollider", "isTrigger": true, "radius": 0.6}, {"type": "VehicleHandleSensor"}]},
                      {"name": "AI", "components": [{"type": "NavmeshWalker"},
                                                    {"type": "RescuerAIModule", "enabled": false}]}]},
        {"template": "humanoid", "name": "First", "position": [0, 0.05, 10]},
        {"template": "humanoid", "name": "Second", "position": [0, 0.05, 38]})" + extra + "]}");
    return world;
}

}  // namespace

TEST(RescuerAIModuleTest, EachBodyIsRevivedHalfWayThroughItsOwnTreatmentAndNoSooner) {
    auto world = ParamedicAndTwoBodies();
    float now = 0.0f;
    auto run = [&](float seconds) {
        world->RunSeconds(seconds, PerceptionTests::Frame);
        now += seconds;
    };
    Engine::GameObject* paramedic = world->Find("Paramedic");
    auto* module = paramedic->GetComponentInChildren<RescuerAIModule>(true);
    auto* animator = paramedic->GetComponent<App::Player::PlayerAnimatorHandler>();
    auto* first = world->Find("First")->GetComponent<App::Health>();
    auto* second = world->Find("Second")->GetComponent<App::Health>();
    run(0.5f);
    first->Kill(0);
    second->Kill(0);
    run(App::AI::DeathEnemiesMonitor::CheckInterval);  // both listed
    module->SetEnabled(true);
    run(RescuerAIModule::SearchInterval + 0.1f);
    ASSERT_EQ(module->DeathTarget.Health(), first) << "the body within 30 m; the other lies 38 m away";

    // Each treatment: reached, then dead for the first half, alive from the second.
    auto treat = [&](App::Health* body, const char* name) {
        SCOPED_TRACE(name);
        float waited = 0.0f;
        for (; waited < 20.0f && !animator->Rescue(); waited += 0.05f) {
            EXPECT_TRUE(body->Dead()) << "revived from " << Engine::Math::Distance(paramedic->GetTransform().Position(),
                                                                                  body->GetTransform().Position())
                                      << " m away before its treatment began";
            run(0.05f);
        }
        ASSERT_TRUE(animator->Rescue()) << "never reached the body";
        EXPECT_EQ(module->UnderTreatment(), body);
        EXPECT_LE(Engine::Math::Distance(paramedic->GetTransform().Position(), module->DeathTarget.TargetTransform()->Position()),
                  RescuerAIModule::TreatDistance + 0.05f);
        const float started = now;
        while (now - started < 0.5f * RescuerAIModule::TreatmentDuration - 0.1f) {
            run(0.05f);
            EXPECT_TRUE(body->Dead()) << "revived " << now - started << " s into its treatment";
        }
        run(0.2f);
        EXPECT_FALSE(body->Dead()) << "alive again half-way through";
        EXPECT_FLOAT_EQ(body->GetCurrentHealthNumeric(), 0.5f * body->maxHealth);
        // The pose is held until the treatment is over.
        while (now - started < RescuerAIModule::TreatmentDuration - 0.1f) {
            run(0.05f);
            EXPECT_TRUE(animator->Rescue());
        }
        run(0.2f);
        EXPECT_FALSE(animator->Rescue());
    };
    treat(first, "first");
    // The treatment is over, and the next body lies within 30 m of where the paramedic stands: it is the next
    // target, and it must wait until the paramedic has run to it.
    ASSERT_EQ(module->DeathTarget.Health(), second);
    EXPECT_TRUE(second->Dead());
    treat(second, "second");
}

// The remains of a burned person lie 4 m away, but there is nothing left to heal: the paramedic stays put.
TEST(RescuerAIModuleTest, AParamedicNeverGoesToASkeleton) {
    auto world = ParamedicAndTwoBodies(R"(, {"template": "skeleton", "name": "Remains", "position": [3, 0.05, 3]})");
    Engine::GameObject* paramedic = world->Find("Paramedic");
    auto* module = paramedic->GetComponentInChildren<RescuerAIModule>(true);
    world->RunSeconds(App::AI::DeathEnemiesMonitor::CheckInterval + 0.5f, PerceptionTests::Frame);
    ASSERT_EQ(world->FindObjectOfType<App::AI::DeathEnemiesMonitor>()->FindAnyTarget(Vec3(0.0f), 30.0f).TargetObject(),
              world->Find("Remains"))
        << "listed for the police";
    const Vec3 stood = paramedic->GetTransform().Position();
    module->SetEnabled(true);
    world->RunSeconds(2.0f * RescuerAIModule::SearchInterval + 0.1f, PerceptionTests::Frame);
    EXPECT_FALSE(module->DeathTarget.IsValid());
    EXPECT_LT(Engine::Math::Distance(paramedic->GetTransform().Position(), stood), 0.3f);
}

// The ambulance stands between the paramedic and its door: the paramedic walks round its front and gets in.
TEST(RescuerAIModuleTest, AParamedicOnTheFarSideOfTheAmbulanceWalksRoundItToTheDoor) {
    auto world = ParamedicAndTwoBodies(R"(, {"template": "car_ambulance", "name": "Ambulance", "position": [-2, 0, 1]})");
    Engine::GameObject* paramedic = world->Find("Paramedic");
    auto* module = paramedic->GetComponentInChildren<RescuerAIModule>(true);
    auto* ambulance = world->Find("Ambulance")->GetComponent<App::Vehicles::VehicleComponents>();
    auto* driver = paramedic->GetComponent<App::Vehicles::CarDriver>();
    world->RunSeconds(0.5f, PerceptionTests::Frame);
    module->myVehicle.Reset(ambulance);
    module->SetEnabled(true);
    for (float t = 0.0f; t < 30.0f && !driver->SittingInVehicle(); t += 0.1f) world->RunSeconds(0.1f, PerceptionTests::Frame);
    EXPECT_TRUE(driver->SittingInVehicle()) << "stuck at " << paramedic->GetTransform().Position().x << ", "
                                            << paramedic->GetTransform().Position().z;
    EXPECT_EQ(driver->Vehicle(), ambulance);
}
