// A knocked-down player getting up by itself where a fall can leave it: lying under a low slab, it stands on the
// ground under the slab, not on top of it; sliding down a slippery slope for ever, it still gets up.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/player/RagdollHelper.h"
#include "game/player/RagdollInteractor.h"
#include "tests/game/player/PlayerTestSupport.h"

using App::Player::RagdollHelper;
using App::Player::RagdollInteractor;
using App::Player::RagdollState;
using Engine::Vec3;

namespace {

constexpr float Frame = 0.02f;

struct Fallen {
    std::unique_ptr<Engine::World> world = PlayerTests::MakeGameWorld();
    Engine::GameObject* player = nullptr;
    RagdollHelper* ragdoll = nullptr;
    float fellAt = -1.0f;
    float getUpAt = -1.0f;
    Vec3 rootAtGetUp{0.0f};
    Vec3 hipsAtGetUp{0.0f};

    // `ground`: the objects under the player (JSON, comma after each); the player starts at `start`.
    Fallen(const std::string& ground, const Vec3& start) {
        TestSupport::BuildScene(*world, R"({"objects": [)" + ground + R"({"template": "player", "position": [)" +
                                            std::to_string(start.x) + "," + std::to_string(start.y) + "," +
                                            std::to_string(start.z) + "]}]}");
        player = PlayerTests::Player(*world);
        ragdoll = player->GetComponent<RagdollHelper>();
        ragdoll->OnRaggdolled.Subscribe([this](bool v) {
            const float now = world->GetTime().Now();
            if (v && fellAt < 0.0f) fellAt = now;
            if (!v && getUpAt < 0.0f && ragdoll->state == RagdollState::blendToAnim) {
                getUpAt = now;
                hipsAtGetUp = ragdoll->ragdolledHipPosition;
            }
        });
    }
    void Run(float seconds) { world->RunSeconds(seconds, Frame); }
    // Lays it down limp and lets the interactor decide when it gets up.
    void KnockDown() {
        Run(0.3f);
        ragdoll->SetRagdolled(true);
    }
    // At the end of the frame in which the stand-up began, the root has been put under the fallen body.
    void RunUntilStandUpBegins(float atMost) {
        for (float t = 0.0f; t < atMost && getUpAt < 0.0f; t += Frame) Run(Frame);
        rootAtGetUp = player->GetTransform().Position();
    }
};

TEST(StandUpScenario, ABodyUnderALowSlabStandsUpOnTheGroundUnderIt) {
    Fallen f(R"({"name": "Ground", "layer": 20, "position": [0, -0.5, 0], "scale": [60, 1, 60],
                 "components": [{"type": "BoxCollider"}]},)",
             Vec3(0.0f, 0.05f, 0.0f));
    ASSERT_NE(f.ragdoll, nullptr);
    f.KnockDown();
    f.Run(1.0f);
    ASSERT_EQ(f.ragdoll->state, RagdollState::ragdolled);
    // A slab 0.55..0.75 m above the ground over the lying body, as if it had slid under a bench.
    const Vec3 hips = f.ragdoll->pelvis->Position();
    ASSERT_LT(hips.y, 0.4f);
    TestSupport::BuildScene(*f.world, R"({"objects": [{"name": "Slab", "position": [)" + std::to_string(hips.x) +
                                          ", 0.65, " + std::to_string(hips.z) +
                                          R"(], "scale": [4, 0.2, 4], "components": [{"type": "BoxCollider"}]}]})");
    f.RunUntilStandUpBegins(8.0f);
    ASSERT_GE(f.getUpAt, 0.0f);
    EXPECT_NEAR(f.rootAtGetUp.y, 0.0f, 0.06f);  // not 0.75, on the slab
    EXPECT_LT(std::hypot(f.rootAtGetUp.x - f.hipsAtGetUp.x, f.rootAtGetUp.z - f.hipsAtGetUp.z), 0.6f);
}

TEST(StandUpScenario, ABodyThatKeepsSlidingStillGetsUp) {
    // 80 m of frictionless slope at 5 degrees, falling towards +z: the body is still sliding when it gets up.
    Fallen f(R"({"name": "Slope", "layer": 20, "position": [0, 0, 0], "rotation": [5, 0, 0], "scale": [12, 1, 80],
                 "components": [{"type": "BoxCollider", "friction": 0}]},)",
             Vec3(0.0f, 2.35f, -20.0f));
    ASSERT_NE(f.ragdoll, nullptr);
    f.KnockDown();
    const float latest = RagdollInteractor::StandUpDelay * (1 + RagdollInteractor::MaxStandUpPostponements);
    f.RunUntilStandUpBegins(latest + 1.0f);
    ASSERT_GE(f.getUpAt, 0.0f) << "never got up";
    EXPECT_LE(f.getUpAt - f.fellAt, latest + 0.1f);
    // Stood up on the slope under the hips, after sliding a good way.
    const float slopeTop = 0.5f / std::cos(glm::radians(5.0f)) - f.rootAtGetUp.z * std::tan(glm::radians(5.0f));
    EXPECT_NEAR(f.rootAtGetUp.y, slopeTop, 0.1f);
    EXPECT_GT(f.hipsAtGetUp.z, -18.0f);
    f.Run(4.0f);
    EXPECT_FALSE(f.ragdoll->Ragdolled());  // on its feet
}

}  // namespace
