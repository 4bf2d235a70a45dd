// The animator facade over the shared humanoid controller, and the gun hand placements.
#include <gtest/gtest.h>

#include "game/player/GunIKMappingsAsset.h"
#include "game/player/PlayerAnimatorHandler.h"
#include "tests/game/player/PlayerTestSupport.h"

using namespace PlayerTests;
using App::Player::PlayerAnimatorHandler;

namespace {

// Exercises the animator facade on the real player, then the gun mappings on objects built by
// hand. State tests set flags through the handler, run frames so the controller can change state,
// and ask the state and machine objects whether they are running. Parameters and layer weights are
// read back at once, without frames. The mapping tests need no player: one searches a short list,
// the other turns a transform's pose into a mapping.
struct Humanoid {
    std::unique_ptr<Engine::World> world = FlatGroundWithPlayer();
    // Points into world, so it must be declared after it and not outlive it.
    PlayerAnimatorHandler* handler = Player(*world)->GetComponent<PlayerAnimatorHandler>();
    void Frames(int n) { world->RunFrames(n, 0.02f); }
};

TEST(PlayerAnimatorHandler, TheGunTypeTravelsThroughAFloatAndReadsBackWhole) {
    Humanoid h;
    for (int gun : {0, 1, 7, 11}) {
        h.handler->SetGun(gun);
        EXPECT_EQ(h.handler->Gun(), gun);
        // The parameter is a float while callers use an int; small whole numbers like these are
        // exact in a float, so nothing is lost on the way back.
        EXPECT_FLOAT_EQ(h.handler->Animator()->GetFloat("Gun"), static_cast<float>(gun));
    }
}

TEST(PlayerAnimatorHandler, FlagsDriveTheControllerIntoTheStatesTheMachinesRecognise) {
    Humanoid h;
    EXPECT_TRUE(h.handler->GroundedState().Running());
    h.handler->SetFight(true);
    // 20 frames of 0.02 s give the controller 0.4 s to finish its transition.
    h.Frames(20);
    EXPECT_TRUE(h.handler->FightMachine().Running());
    EXPECT_TRUE(h.handler->FightIdleState().Running());
    h.handler->SetFight(false);
    h.handler->SetClimb(true);
    h.Frames(20);
    EXPECT_FALSE(h.handler->FightMachine().Running());
    EXPECT_TRUE(h.handler->ClimbMachine().Running());
}

TEST(PlayerAnimatorHandler, EveryThrowOutStateRecognisesTheSameAnimation) {
    Humanoid h;
    // Only the bike flag is set, yet the car, bike and bicycle machines all report running below.
    // Running on one of them during a throw-out therefore does not tell which vehicle is involved.
    h.handler->SetUseBike(true);
    h.handler->SetThrowOutDriver(true);
    h.Frames(20);
    EXPECT_TRUE(h.handler->ThrowOutDriverState().Running());
    EXPECT_TRUE(h.handler->ThrowOutBikeDriverState().Running());
    EXPECT_TRUE(h.handler->ThrowOutBicycleDriverState().Running());
    EXPECT_TRUE(h.handler->ThrowOutGyroboardDriverState().Running());
    EXPECT_TRUE(h.handler->CarMachine().Running());
    EXPECT_TRUE(h.handler->BikeMachine().Running());
    EXPECT_TRUE(h.handler->bicycleMachine.Running());
}

TEST(PlayerAnimatorHandler, ResetStatesWakesADisabledAnimatorInTheGroundedState) {
    Humanoid h;
    h.handler->SetFight(true);
    h.Frames(20);
    ASSERT_TRUE(h.handler->FightIdleState().Running());
    // Cleared before the reset, so that no fight flag is left to pull the character out of the
    // grounded state in the frames that follow.
    h.handler->SetFight(false);
    h.handler->Animator()->SetEnabled(false);
    h.handler->ResetStates();
    // Checked before any frame runs: ResetStates itself has to enable the animator and enter the
    // grounded state.
    EXPECT_TRUE(h.handler->Animator()->IsEnabled());
    EXPECT_TRUE(h.handler->GroundedState().Running());
    h.Frames(5);
    EXPECT_TRUE(h.handler->GroundedState().Running());
}

TEST(PlayerAnimatorHandler, LayerWeightsAndTheInvestigateBlend) {
    Humanoid h;
    h.handler->SetGrenadeLayerWeight(0.75f);
    EXPECT_FLOAT_EQ(h.handler->GrenadeLayerWeight(), 0.75f);
    // Pins the layer's index to its name, so reordering the controller's layers shows up here.
    EXPECT_EQ(h.handler->Animator()->GetLayerName(3), "GrenadeTorsoLayer");
    EXPECT_EQ(h.handler->Animator()->GetLayerName(1), "TorsoGunLayer");
    h.handler->InvestigateBlend().BlendTo(1.0f);
    // Ten ticks of 0.05 s make 0.5 s, which at 2 units a second is just enough to go from 0 to 1.
    // The blend is ticked by hand, as no world frames run.
    for (int i = 0; i < 10; ++i) h.handler->InvestigateBlend().Tick(0.05f);  // 2 units per second
    EXPECT_NEAR(h.handler->Animator()->GetFloat("InvestigateBlend"), 1.0f, 1e-5f);
}

TEST(GunIKMappings, TheFirstMappingOfATypeWinsAndAMissingTypeGivesAZeroMapping) {
    App::Player::GunIKMappingsAsset asset;
    App::Player::GunIKMapping pistol(App::GunType::Pistol, nullptr);
    pistol.useLeftHandIKOffset = true;
    pistol.leftHandOffset = Engine::Vec3(0, 0.1f, 0);
    // Lacks the left-hand offset, so finding that flag set after the lookup shows that the first
    // pistol was used.
    App::Player::GunIKMapping secondPistol(App::GunType::Pistol, nullptr);
    // The Rpg comes first so that the pistol's expected index is 1, distinct from both 0 and the
    // -1 of a missing type.
    asset.mappings = {App::Player::GunIKMapping(App::GunType::Rpg, nullptr), pistol, secondPistol};

    EXPECT_EQ(asset.GetIndex(App::GunType::Pistol), 1);
    EXPECT_EQ(asset.GetIndex(App::GunType::Minigun), -1);
    App::Player::GunIKMapping out(App::GunType::Qk47, nullptr);
    out.useRightHandIK = true;
    ASSERT_TRUE(asset.TryGetMapping(App::GunType::Pistol, out));
    EXPECT_TRUE(out.useLeftHandIKOffset);
    // A failed lookup still writes to out: the pistol's values from the call before give way to an
    // Unknown type, cleared flags and a zero position. Callers cannot rely on keeping their old
    // mapping.
    EXPECT_FALSE(asset.TryGetMapping(App::GunType::Minigun, out));
    EXPECT_EQ(out.gunType, App::GunType::Unknown);
    EXPECT_FALSE(out.useRightHandIK);
    EXPECT_FALSE(out.useLeftHandIKOffset);
    EXPECT_EQ(out.rightHandIKLocalPosition, Engine::Vec3(0.0f));
}

TEST(GunIKMappings, ARightHandTargetIsTakenInItsLocalPose) {
    auto world = MakeGameWorld();
    Engine::GameObject* gun = world->CreateObject("Gun");
    Engine::GameObject* grip = world->CreateObject("Grip", &gun->GetTransform());
    grip->GetTransform().SetLocalPosition(Engine::Vec3(0.1f, 0.2f, 0.3f));
    grip->GetTransform().SetLocalEulerAngles(Engine::Vec3(0, 90, 0));
    App::Player::GunIKMapping m(App::GunType::Carbine, &grip->GetTransform());
    EXPECT_TRUE(m.useRightHandIK);
    EXPECT_EQ(m.rightHandIKLocalPosition, Engine::Vec3(0.1f, 0.2f, 0.3f));
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1 and
    // only its size is compared.
    EXPECT_NEAR(std::abs(glm::dot(m.rightHandIKLocalRotation, grip->GetTransform().LocalRotation())), 1.0f, 1e-5f);
    EXPECT_FALSE(m.useLeftHandIKOffset);
}

}  // namespace
