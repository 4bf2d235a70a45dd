// The shipped city scene through the renderer's CPU side: every mesh it declares reaches the render index and
// the main camera's draw list is a handful of instanced batches.
#include <gtest/gtest.h>

#include "engine/data/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "support/TestWorld.h"

using namespace Engine;

TEST(RenderCityScene, TheMainCameraSeesTheStreetInAFewBatches) {
    auto world = TestSupport::MakeWorld();
    ASSERT_TRUE(world->GetOrAddSystem<SceneManager>().LoadSceneNow(*world, "SmallCity (Simple)"));
    world->RunFrames(5, 0.02f);
    const size_t renderers = world->FindObjectsOfType<MeshRenderer>().size();
    ASSERT_GT(renderers, 100u);
    Camera* cam = Camera::Main(*world);
    ASSERT_NE(cam, nullptr);
    ASSERT_NE(Light::Sun(*world), nullptr);
    DrawList list;
    DrawListBuilder::Build(world->Slot<RenderScene>(), world->Slot<RenderSettings>(), cam->MakeView(16.0f / 9.0f),
                           list);
    int enabled = 0;
    for (MeshRenderer* r : world->FindObjectsOfType<MeshRenderer>()) enabled += r->IsEnabled() ? 1 : 0;
    EXPECT_EQ(list.meshesConsidered, enabled);
    EXPECT_GT(list.InstanceCount(), 20);
    EXPECT_LT(list.InstanceCount(), enabled);  // what is behind the camera is culled
    EXPECT_LE(list.BatchCount(), 15);  // the street furniture, the parked and driving cars, the people and the coins
}
