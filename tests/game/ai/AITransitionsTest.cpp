// The arbiter on real pedestrians made from the game's templates, in a small world: what a recycle resets, how
// the body's events switch the modules, and the fists' zone following the fight.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/GameModule.h"
#include "game/ai/AITransitions.h"
#include "game/ai/FightAIModule.h"
#include "game/ai/FreeWalkAIModule.h"
#include "game/ai/PoliceAIModule.h"
#include "game/ai/ShotAIModule.h"
#include "game/core/AttackZone.h"
#include "game/core/DamageTypes.h"
#include "game/core/Health.h"
#include "game/player/RagdollHelper.h"
#include "game/spawn/Resetor.h"
#include "support/TestWorld.h"

namespace {

using App::AI::AIModuleKind;
using App::AI::AITemperament;
using App::AI::AITransitions;

// Each test gets its own world from SetUp, so pedestrians, damage and module states never carry
// over from one test to the next.
class Pedestrians : public testing::Test {
protected:
    void SetUp() override {
        // The types are registered and the world made current before anything is built in it, so
        // the scene and the templates instantiated later find both in place.
        App::RegisterGameTypes();
        world = TestSupport::MakeWorld();
        world->MakeCurrent();
        // The ground is centred at y = -0.5 and scaled to a height of 1, which puts its top at y =
        // 0; Make drops people in 5 cm above it.
        TestSupport::BuildScene(*world, R"({"objects": [{"name": "Ground", "position": [0, -0.5, 0],
            "scale": [40, 1, 40], "components": [{"type": "BoxCollider"}]}]})");
    }
    // Returns the arbiter found on the new person or below it, or null when the template gives no
    // object or has no arbiter, so callers assert before using it. Everyone is placed at the same
    // spot, including two people made in one test.
    AITransitions* Make(const char* kind) {
        Engine::GameObject* person = world->GetOrAddSystem<Engine::AssetDatabase>().Instantiate(
            *world, kind, Engine::Vec3(0.0f, 0.05f, 0.0f), Engine::Quat(1, 0, 0, 0));
        // Two frames let the new components start up before a test looks at them.
        world->RunFrames(2, 1 / 60.0f);
        return person ? person->GetComponentInChildren<AITransitions>() : nullptr;
    }
    std::unique_ptr<Engine::World> world;
};

TEST_F(Pedestrians, ARecycledCivilianIsDrawnBraveOrFearfulAndWaitsForASpawner) {
    AITransitions* civilian = Make("civilian_red");
    ASSERT_NE(civilian, nullptr);
    EXPECT_EQ(civilian->RunningModule(), AIModuleKind::FreeWalk) << "placed in the scene, it wanders";
    std::set<AITemperament> drawn;
    // The draw is random, so it is repeated: if both outcomes were equally likely, 24 draws would
    // all agree about once in eight million runs (2 / 2^24). Comparing whole sets also fails the
    // test if a civilian ever comes out as a policeman.
    for (int i = 0; i < 24; ++i) {
        civilian->ResetStates();
        drawn.insert(civilian->temperament);
        EXPECT_EQ(civilian->RunningModule(), AIModuleKind::None);
    }
    EXPECT_EQ(drawn, (std::set<AITemperament>{AITemperament::Brave, AITemperament::Fearful}));
    EXPECT_EQ(civilian->shotAIModule->gunType, App::GunType::Unknown);
}

TEST_F(Pedestrians, ARecycledOfficerOrGangsterTakesAGunFromWhatItCarries) {
    AITransitions* officer = Make("policeman");
    AITransitions* gangster = Make("gangster");
    ASSERT_TRUE(officer && gangster);
    // Cleared first, so the pistol expected below can only have come from ResetStates.
    officer->shotAIModule->gunType = App::GunType::Unknown;
    officer->ResetStates();
    gangster->ResetStates();
    EXPECT_EQ(officer->shotAIModule->gunType, App::GunType::Pistol);
    EXPECT_EQ(officer->temperament, AITemperament::Policeman);
    EXPECT_EQ(gangster->shotAIModule->gunType, App::GunType::Unknown) << "it carries none";
    ASSERT_NE(officer->policeAIModule.Get(), nullptr) << "an officer carries its duty";
    EXPECT_FALSE(officer->policeAIModule->IsEnabled());
    EXPECT_EQ(gangster->policeAIModule.Get(), nullptr);
}

// A pedestrian who died, lay in the ragdoll and was put back in its pool comes out again standing, whole and
// free of any car: every part of the body that remembers the death is reset with it.
TEST_F(Pedestrians, ARecycledDeadPersonComesBackWhole) {
    AITransitions* person = Make("civilian_yellow");
    ASSERT_NE(person, nullptr);
    Engine::GameObject& body = person->ComponentsRoot()->GetGameObject();
    auto* health = body.GetComponent<App::Health>();
    auto* ragdoll = body.GetComponent<App::Player::RagdollHelper>();
    // The ragdoll takes over during the frames that follow, so half a second (30 frames of 1/60 s)
    // passes before the fallen state is asserted. Those asserts keep the recycling checks from
    // passing on someone who never went down.
    health->ApplyDamage(1000.0f, App::DamageTypes::Shot, nullptr);
    world->RunFrames(30, 1 / 60.0f);
    ASSERT_TRUE(health->Dead());
    ASSERT_TRUE(ragdoll->Ragdolled());
    ASSERT_FALSE(body.GetComponent<Engine::Collider>()->IsEnabled()) << "down, the limbs carry the body";

    // The reset goes through the body's Resetor rather than the arbiter's own ResetStates, because
    // health, ragdoll and collider have to recover along with the modules.
    body.GetComponent<App::Spawn::Resetor>()->ResetStates();
    EXPECT_FALSE(health->Dead());
    EXPECT_FLOAT_EQ(health->GetCurrentHealth(), 1.0f);
    EXPECT_FALSE(ragdoll->Ragdolled());
    EXPECT_TRUE(body.GetComponent<Engine::Collider>()->IsEnabled()) << "the body's own collider is back";
    EXPECT_EQ(person->RunningModule(), AIModuleKind::None) << "it waits for a spawner";
    // Does by hand what the person is waiting for after a reset: agent and wandering are switched
    // on, then another half second would show any leftover of the death pulling it down again.
    person->agent->SetEnabled(true);
    person->freeWalkAIModule->SetEnabled(true);
    world->RunFrames(30, 1 / 60.0f);
    EXPECT_FALSE(ragdoll->Ragdolled()) << "it stays up";
    EXPECT_EQ(person->RunningModule(), AIModuleKind::FreeWalk);
}

TEST_F(Pedestrians, FallingSwitchesEverythingOffAndGettingUpWanders) {
    AITransitions* person = Make("civilian_green");
    ASSERT_NE(person, nullptr);
    person->SwitchTo(AIModuleKind::Fight);
    world->RunFrames(1, 1 / 60.0f);
    EXPECT_TRUE(person->attackZone->GetGameObject().ActiveSelf()) << "the fists reach out while fighting";

    // The body's event is called directly, without a real fall. Modules and agent must be off as
    // soon as it returns, while the fists' zone is given one frame to follow.
    person->OnRagdolled(true);
    EXPECT_EQ(person->RunningModule(), AIModuleKind::None);
    EXPECT_FALSE(person->agent->IsEnabled());
    world->RunFrames(1, 1 / 60.0f);
    EXPECT_FALSE(person->attackZone->GetGameObject().ActiveSelf());

    // Getting up leads to wandering, not back to the fight that the fall interrupted.
    person->OnStandUpDone();
    EXPECT_TRUE(person->agent->IsEnabled());
    EXPECT_EQ(person->RunningModule(), AIModuleKind::FreeWalk);
}

}  // namespace
