/*
 * Tests how wheel effects drive the smoke emitter and the trail found on a wheel's children. A
 * skid is forced by hand, the tyre callback and the world are stepped together, and then the skid
 * is ended to check that emission stops while the marks remain.
 */
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WheelEffects.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

TEST(WheelEffectsTest, ForcedSkidsLeaveMarksAndSmokeUntilEnded) {
    auto world = TestSupport::MakeWorld();
    TestSupport::BuildScene(*world, R"({"objects": [{"name": "Wheel", "components": [{"type": "WheelEffects"}],
      "children": [{"name": "Smoke", "components": [{"type": "ParticleSystem", "emissionRate": 30}]},
                   {"name": "Mark", "components": [{"type": "TrailRenderer", "time": 10}]}]}]})");
    GameObject* wheel = world->Find("Wheel");
    auto* fx = wheel->GetComponent<WheelEffects>();
    auto* smoke = world->Find("Wheel/Smoke")->GetComponent<ParticleSystem>();
    auto* mark = world->Find("Wheel/Mark")->GetComponent<TrailRenderer>();
    world->RunFrames(5, 0.02f);
    EXPECT_FALSE(smoke->IsPlaying());  // quiet until a skid
    EXPECT_FALSE(mark->IsEmitting());
    fx->EmitTyreSmoke();
    fx->StartSkidTrail();
    // OnTyre needs a collider to refer to, so a separate object supplies one.
    auto* collider = world->CreateObject("Loose wheel")->AddComponent<WheelCollider>();
    for (int i = 0; i < 10; ++i) {
        wheel->GetTransform().Translate({0, 0, 0.3f}, true);
        // Called before the frame is run, so that the trail is already emitting when it samples
        // the new position.
        fx->OnTyre(*collider, false, 0.0f);  // the controller sees no slide, but the skid is forced
        world->RunFrames(1, 0.02f);
    }
    EXPECT_TRUE(smoke->IsPlaying());
    EXPECT_GT(smoke->ParticleCount(), 0);
    // One point per frame: each step moves the wheel 0.3 m.
    EXPECT_EQ(mark->Points().size(), 10u);
    fx->EndSkidTrail();
    fx->OnTyre(*collider, true, 1.0f);  // sliding in the air leaves no mark
    world->RunFrames(5, 0.02f);
    EXPECT_FALSE(fx->IsSkidding());
    EXPECT_FALSE(smoke->IsPlaying());
    EXPECT_FALSE(mark->IsEmitting());
    EXPECT_EQ(mark->Points().size(), 10u);  // the marks stay for their time
}

}  // namespace
