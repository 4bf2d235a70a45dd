/*
 * Tests rendering up to the draw list, with no window or render system. Scenes are built from
 * JSON, the world is run for a number of fixed 0.02 s frames, and the results are read either from
 * the components or from the list that DrawListBuilder makes out of the world's RenderScene and
 * RenderSettings slots. Mesh tests look at instances per batch, while particles, trails, lines and
 * light glows all end up as six-vertex quads in one effects array. Expected times and counts
 * follow from the number of frames run, so changing a frame count means working out the later
 * checks again.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

// The camera at the origin looking along +z; a red box 5 m ahead, a box behind it, one beyond the far plane,
// a disabled renderer, a hidden object and one on a layer the camera leaves out.
const char* kStreet = R"({"objects": [
  {"name": "Cam", "tag": "MainCamera", "components": [{"type": "Camera", "farClipPlane": 100, "cullingMask": -65}]},
  {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light", "intensity": 0.8}]},
  {"name": "Env", "components": [{"type": "RenderEnvironment", "fog": true, "fogStart": 10, "fogEnd": 80, "lodBias": 2}]},
  {"name": "Red", "position": [0, 0, 5], "components": [{"type": "MeshRenderer", "mesh": "box", "color": "#FF0000"}]},
  {"name": "Ball", "position": [1, 0, 8], "components": [{"type": "MeshRenderer", "mesh": "sphere"}]},
  {"name": "Behind", "position": [0, 0, -5], "components": [{"type": "MeshRenderer"}]},
  {"name": "Far", "position": [0, 0, 150], "components": [{"type": "MeshRenderer"}]},
  {"name": "Off", "position": [0, 0, 6], "components": [{"type": "MeshRenderer", "enabled": false}]},
  {"name": "Hidden", "active": false, "position": [0, 0, 6], "components": [{"type": "MeshRenderer"}]},
  {"name": "Masked", "layer": 6, "position": [0, 1, 6], "components": [{"type": "MeshRenderer"}]},
  {"name": "Rope", "components": [{"type": "LineRenderer", "positions": [[0, 0, 3], [0, 1, 3], [1, 1, 3]], "width": 0.1}]},
  {"name": "Smoke", "position": [0, 0, 4], "components": [{"type": "ParticleSystem", "emissionRate": 50, "seed": 7}]}
]})";

// Builds the street scene and runs it for 10 x 0.02 = 0.2 s, which gives the smoke, at 50
// particles a second, time to emit before the first list is built.
class RenderHeadless : public ::testing::Test {
protected:
    void SetUp() override {
        world = TestSupport::MakeWorld();
        TestSupport::BuildScene(*world, kStreet);
        world->RunFrames(10, 0.02f);
    }
    // Builds a new list from the current state without advancing time, so a test can move
    // something and see the effect at once.
    DrawList Build() {
        DrawList list;
        Camera* cam = Camera::Main(*world);
        EXPECT_NE(cam, nullptr);
        DrawListBuilder::Build(world->Slot<RenderScene>(), world->Slot<RenderSettings>(), cam->MakeView(16.0f / 9.0f),
                               list);
        return list;
    }
    // Find() sees active objects only.
    GameObject* Root(const std::string& name) {
        for (GameObject* go : world->Roots())
            if (go->Name() == name) return go;
        return nullptr;
    }
    // The reference points into the list passed in, so that list must outlive it.
    const MeshBatch& Batch(const DrawList& l, MeshKind k, int lod) {
        return l.batches[static_cast<size_t>(DrawList::BatchIndex(k, lod, false))];
    }
    std::unique_ptr<World> world;
};

TEST_F(RenderHeadless, NoRendererIsInstalledAndTheDrawListHoldsOnlyWhatTheCameraSees) {
    EXPECT_EQ(world->GetSystem<RenderSystem>(), nullptr);
    const DrawList list = Build();
    // Red and Ball drawn; Behind, Far and Masked culled; Off and Hidden never listed.
    EXPECT_EQ(list.meshesConsidered, 5);
    // The mask -65 has every bit set except bit 6 (value 64), which is why the object on layer 6
    // drops out. Far stands at 150 m, past the 100 m far plane.
    EXPECT_EQ(list.meshesCulled, 3);
    ASSERT_EQ(Batch(list, MeshKind::Box, 0).instances.size(), 1u);
    EXPECT_EQ(Batch(list, MeshKind::Box, 0).instances[0].color, Vec4(1, 0, 0, 1));
    // Matrices are stored by column, so column 3 holds the world position.
    EXPECT_EQ(Vec3(Batch(list, MeshKind::Box, 0).instances[0].model[3]), Vec3(0, 0, 5));
    EXPECT_EQ(Batch(list, MeshKind::Sphere, 0).instances.size(), 1u);
    EXPECT_EQ(list.BatchCount(), 2);
    // The rope's two segments are two quads; the rest of the effects are smoke particles.
    EXPECT_GT(list.effects.size(), 12u);
    EXPECT_EQ(list.effects.size() % 6, 0u);
    const RenderSettings& s = world->Slot<RenderSettings>();
    EXPECT_TRUE(s.fog);
    EXPECT_FLOAT_EQ(s.fogEnd, 80.0f);
    EXPECT_FLOAT_EQ(s.lodBias, 2.0f);
    ASSERT_NE(Light::Sun(*world), nullptr);
    EXPECT_FLOAT_EQ(Light::Sun(*world)->Intensity(), 0.8f);
}

TEST_F(RenderHeadless, ShowHideAndEnableChangeWhatIsDrawnOnTheNextBuild) {
    world->Find("Red")->SetActive(false);
    world->Find("Off")->GetComponent<MeshRenderer>()->SetEnabled(true);
    Root("Hidden")->SetActive(true);
    world->Find("Ball")->GetComponent<MeshRenderer>()->SetEnabled(false);
    world->Destroy(world->Find("Behind"));
    world->RunFrames(1, 0.02f);
    const DrawList list = Build();
    EXPECT_EQ(Batch(list, MeshKind::Box, 0).instances.size(), 2u);  // Off and Hidden
    // A batch with no instances still exists in the list, so it can be indexed and found empty.
    EXPECT_EQ(Batch(list, MeshKind::Sphere, 0).instances.size(), 0u);
    EXPECT_EQ(list.meshesConsidered, 4);  // Off, Hidden, Far, Masked
}

TEST_F(RenderHeadless, DistantRoundMeshesGetCoarserAndTinyOnesVanishScaledByTheBias) {
    GameObject* ball = world->Find("Ball");
    // Moves the ball straight ahead, rebuilds, and returns the first detail level whose sphere
    // batch holds something. The ball is the only sphere in the scene, so a filled batch must be
    // its own. The result -1 covers both a ball that is too small and one that is outside the
    // view.
    auto levelAt = [&](float z) {
        ball->GetTransform().SetPosition({0, 0, z});
        const DrawList list = Build();
        for (int lod = 0; lod < MeshLodCount; ++lod)
            if (!Batch(list, MeshKind::Sphere, lod).instances.empty()) return lod;
        return -1;  // not drawn
    };
    // lodDistance 25 m x bias 2 = 50 m, the coarsest from 150 m; a 1 m ball covers 0.2 % of the 60° view
    // height (halved by the bias) at about 433 m, so it stays within the 100 m far plane...
    EXPECT_EQ(levelAt(45), 0);
    EXPECT_EQ(levelAt(60), 1);
    // Without a farther plane, a ball at 160 m would be culled at 100 m and give -1 whatever its
    // detail level.
    world->Find("Cam")->GetComponent<Camera>()->SetFarClipPlane(1000.0f);
    EXPECT_EQ(levelAt(160), 2);
    EXPECT_EQ(levelAt(420), 2);
    // ...and is dropped beyond it.
    EXPECT_EQ(levelAt(450), -1);
    // Doubling the bias doubles every limit: level 0 now reaches 25 x 4 = 100 m, the coarsest
    // starts at 300 m, and the ball vanishes at about 866 m. So 60 m goes back to level 0, and 450
    // m is drawn again.
    world->Slot<RenderSettings>().lodBias = 4.0f;
    EXPECT_EQ(levelAt(60), 0);
    EXPECT_EQ(levelAt(450), 2);
}

TEST_F(RenderHeadless, APartOnABoneIsDrawnWhereTheBoneGoesAndHidesWithItsHolder) {
    // The holder stands far off and turned; only the bone's pose and the part's own local pose count.
    TestSupport::BuildScene(*world, R"({"objects": [
        {"name": "Arm", "position": [2, 0, 10], "rotation": [0, 90, 0]},
        {"name": "Skin", "position": [50, 50, 50], "rotation": [30, 0, 0], "children": [
            {"name": "Sleeve", "position": [0, 0, 1], "scale": [1, 1, 3],
             "components": [{"type": "MeshRenderer", "mesh": "sphere", "bone": "/Arm"}]}]}]})");
    world->RunFrames(1, 0.02f);
    DrawList list;
    // Each call overwrites the shared list, and the returned reference follows it. A value that
    // has to survive the next call must be copied, as the sleeve's matrix is below.
    auto drawn = [&]() -> const MeshBatch& {
        list = Build();
        return Batch(list, MeshKind::Sphere, 0);
    };
    ASSERT_EQ(drawn().instances.size(), 2u);  // the ball and the sleeve
    const Mat4 sleeve = drawn().instances[1].model;
    // One metre along the arm's forward, which points along +x, and three long along it.
    EXPECT_LT(glm::length(Vec3(sleeve[3]) - Vec3(3, 0, 10)), 1e-4f);
    // Column 2 is the part's own z axis, with its length giving the scale: 3 along the arm's
    // forward.
    EXPECT_LT(glm::length(Vec3(sleeve[2]) - Vec3(3, 0, 0)), 1e-4f);
    // No frame is run after the move, so the bone's pose must be read while the list is built. The
    // part lands at -2 + 1 = -1.
    world->Find("Arm")->GetTransform().SetPosition({-2, 0, 10});
    EXPECT_LT(glm::length(Vec3(drawn().instances[1].model[3]) - Vec3(-1, 0, 10)), 1e-4f);
    // The arm stays active here; hiding the holder alone is enough to remove the part.
    world->Find("Skin")->SetActive(false);
    EXPECT_EQ(drawn().instances.size(), 1u);
}

TEST_F(RenderHeadless, UnknownMeshNameIsOneWarningAndABox) {
    // The capture has to exist before the scene is built, because the mesh name is resolved during
    // the build.
    LogCapture log;
    TestSupport::BuildScene(*world, R"({"objects": [{"name": "Odd", "components": [{"type": "MeshRenderer", "mesh": "teapot"}]}]})");
    EXPECT_EQ(log.CountContaining("unknown mesh 'teapot'"), 1);
    EXPECT_EQ(world->Find("Odd")->GetComponent<MeshRenderer>()->Mesh(), MeshKind::Box);
}

// A negative size is a valid orthographic case: it turns the image half a circle, so both right
// and up are expected to flip.
struct ProjectionCase {
    const char* what;
    bool orthographic;
    float size;
    bool rightAppearsRight;
    bool upAppearsUp;
};

class CameraProjection : public ::testing::TestWithParam<ProjectionCase> {};

// A camera 50 m up looking straight down (+z of the camera = world -y), as the map cameras do.
TEST_P(CameraProjection, WorldDirectionsLandOnTheExpectedSideOfTheImage) {
    const ProjectionCase& c = GetParam();
    auto world = TestSupport::MakeWorld();
    GameObject* go = world->CreateObject("Map");
    go->GetTransform().SetPosition({0, 50, 0});
    go->GetTransform().SetEulerAngles({90, 0, 0});
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = c.orthographic;
    cam->orthographicSize = c.size;
    // The image is 200 x 100 pixels, so the point below the camera lands at (100, 50). The third
    // value is the distance along the view, here the camera's height of 50 m.
    const Vec3 centre = cam->WorldToScreenPoint({0, 0, 0}, 200, 100);
    EXPECT_NEAR(centre.x, 100.0f, 1e-3f) << c.what;
    EXPECT_NEAR(centre.y, 50.0f, 1e-3f) << c.what;
    EXPECT_NEAR(centre.z, 50.0f, 1e-3f) << c.what;
    // World +x is the camera's right, world +z its up when looking down.
    const Vec3 east = cam->WorldToScreenPoint({5, 0, 0}, 200, 100);
    const Vec3 north = cam->WorldToScreenPoint({0, 0, 5}, 200, 100);
    EXPECT_EQ(east.x > centre.x, c.rightAppearsRight) << c.what;
    EXPECT_EQ(north.y > centre.y, c.upAppearsUp) << c.what;
    if (c.orthographic) {
        // Half the image height, 50 pixels, covers the orthographic size in metres: 5 m at size 10
        // gives 50 x 5 / 10 = 25 pixels. The sign of the size only changes the direction, hence
        // the absolute values.
        EXPECT_NEAR(std::abs(north.y - centre.y), 50.0f * 5.0f / std::abs(c.size), 1e-2f);
    }
    Vec3 origin, dir;
    cam->ScreenPointToRay({east.x, east.y}, 200, 100, origin, dir);
    // Follows the ray to the ground plane y = 0. From a height of 50 with a direction of -1 in y,
    // the factor is (0 - 50) / -1 = 50. Going back through the pixel must return the point it came
    // from, for the turned camera too.
    const Vec3 hit = origin + dir * ((0.0f - origin.y) / dir.y);
    EXPECT_NEAR(hit.x, 5.0f, 1e-2f) << c.what;
    EXPECT_NEAR(hit.z, 0.0f, 1e-2f) << c.what;
}

// The last argument names the cases. Test names must be unique and can't contain spaces, so the
// readable descriptions, such as "orthographic turned", wouldn't do.
INSTANTIATE_TEST_SUITE_P(Cameras, CameraProjection,
                         ::testing::Values(ProjectionCase{"perspective", false, 5.0f, true, true},
                                           ProjectionCase{"orthographic", true, 10.0f, true, true},
                                           ProjectionCase{"orthographic turned", true, -10.0f, false, false}),
                         [](const auto& info) { return std::string(info.param.orthographic ? (info.param.size < 0 ? "Turned" : "Ortho") : "Perspective"); });

TEST(Particles, PlayStopClearFollowTheEmittersClock) {
    auto world = TestSupport::MakeWorld();
    TestSupport::BuildScene(*world, R"({"objects": [{"name": "Fx", "components": [
      {"type": "ParticleSystem", "duration": 0.5, "looping": false, "emissionRate": 40, "burstCount": 5,
       "startLifetime": 1.0, "seed": 3}],
      "children": [{"name": "Sparks", "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
                   {"name": "Off", "active": false, "components": [{"type": "ParticleSystem"}]}]}]})");
    auto* fx = world->Find("Fx")->GetComponent<ParticleSystem>();
    EXPECT_TRUE(fx->IsPlaying());
    // No frame has been run yet, so the burst is emitted as soon as the emitter starts playing.
    EXPECT_EQ(fx->ParticleCount(), 5);  // the burst
    world->RunFrames(10, 0.02f);
    EXPECT_TRUE(fx->IsPlaying());
    // At 40 a second, 0.2 s adds about 8 particles to the burst of 5.
    EXPECT_GT(fx->ParticleCount(), 5);
    world->RunFrames(20, 0.02f);  // past the half second: a one-shot stops emitting...
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_TRUE(fx->IsAlive());  // ...while its particles finish
    // That makes 90 frames, or 1.8 s. The last particle is born by 0.5 s and lives 1 s, so none is
    // left after about 1.5 s.
    world->RunFrames(60, 0.02f);
    EXPECT_FALSE(fx->IsAlive());
    EXPECT_EQ(fx->ParticleCount(), 0);

    const auto group = ParticleSystem::CollectInChildren(*world->Find("Fx"));
    ASSERT_EQ(group.size(), 3u);  // inactive children included
    // Play has to work both on a one-shot that has already finished and on an emitter that didn't
    // start by itself.
    for (const auto& p : group) p->Play();
    world->RunFrames(5, 0.02f);
    EXPECT_TRUE(group[0]->IsPlaying());
    EXPECT_TRUE(group[1]->IsPlaying());
    // Stop only ends the emission and leaves the living particles; Clear is what removes them.
    for (const auto& p : group) p->Stop();
    EXPECT_FALSE(group[1]->IsPlaying());
    EXPECT_GT(group[1]->ParticleCount(), 0);
    for (const auto& p : group) p->Clear();
    EXPECT_EQ(group[1]->ParticleCount(), 0);
    // Deactivating an emitter ends it at once.
    group[0]->Play();
    world->RunFrames(2, 0.02f);
    world->Find("Fx")->SetActive(false);
    EXPECT_FALSE(group[0]->IsAlive());
}

TEST(Particles, SameSeedSameSmoke) {
    // Each run has its own world, so only the seed can make the two agree. The lambda returns the
    // particles by value, which lets them outlive the world destroyed at its end.
    auto run = [] {
        auto world = TestSupport::MakeWorld();
        TestSupport::BuildScene(*world, R"({"objects": [{"name": "Fx", "rotation": [-90, 0, 0], "components": [
          {"type": "ParticleSystem", "emissionRate": 30, "spreadAngle": 40, "gravity": -0.1, "seed": 11}]}]})");
        world->RunFrames(25, 0.02f);
        return world->Find("Fx")->GetComponent<ParticleSystem>()->Particles();
    };
    const auto a = run(), b = run();
    ASSERT_EQ(a.size(), b.size());
    ASSERT_GT(a.size(), 5u);
    // Compared exactly, not within a tolerance: the same seed and the same frames must repeat the
    // same arithmetic.
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
    // Pointed up (pitch -90) with rising gravity: everything goes up inside the 40° cone.
    for (const Particle& p : a) {
        EXPECT_GT(p.velocity.y, 0.0f);
        // The extra half degree allows for rounding at the edge of the cone.
        EXPECT_LE(Math::Angle(p.velocity, Math::Up), 40.5f);
    }
}

TEST(Trails, SkidMarksBreakBetweenSkidsAndFadeAway) {
    auto world = TestSupport::MakeWorld();
    TestSupport::BuildScene(*world, R"({"objects": [{"name": "Wheel", "components": [
      {"type": "TrailRenderer", "time": 1.0, "emitting": false, "minVertexDistance": 0.1}]}]})");
    GameObject* wheel = world->Find("Wheel");
    auto* trail = wheel->GetComponent<TrailRenderer>();
    // Each frame moves the wheel 0.2 m, more than the 0.1 m minimum between points, so a frame
    // spent emitting adds exactly one point. The move comes first, so that the frame sees the new
    // position.
    auto drive = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            wheel->GetTransform().Translate({0, 0, 0.2f}, true);
            world->RunFrames(1, 0.02f);
        }
    };
    drive(5);
    EXPECT_TRUE(trail->Points().empty());
    trail->SetEmitting(true);
    drive(10);
    trail->SetEmitting(false);
    drive(5);
    trail->SetEmitting(true);
    drive(10);
    const auto& pts = trail->Points();
    // Two skids of 10 frames give 20 points. The oldest is at most 0.5 s old, so none has reached
    // the 1 s limit yet.
    ASSERT_EQ(pts.size(), 20u);
    int strips = 0;
    for (const TrailPoint& p : pts) strips += p.startsStrip ? 1 : 0;
    EXPECT_EQ(strips, 2);
    EXPECT_TRUE(pts[0].startsStrip);
    EXPECT_TRUE(pts[10].startsStrip);
    // Flat on the ground: the ribbon's corners share the wheel's height plus the lift.
    DrawList list;
    CameraView view;
    view.ExtractPlanes();
    // Adds the effects alone; the meshes play no part here.
    DrawListBuilder::AddEffects(world->Slot<RenderScene>(), view, list);
    // Ten points make nine segments, so two strips give 18 quads. Joining the skids across the gap
    // would add a nineteenth.
    ASSERT_EQ(list.effects.size(), 18u * 6u);  // 9 segments per strip
    for (const EffectVertex& v : list.effects) EXPECT_NEAR(v.position.y, 0.02f, 1e-5f);
    trail->SetEmitting(false);
    // 60 frames are 1.2 s, longer than the 1 s that a point lasts.
    world->RunFrames(60, 0.02f);
    EXPECT_TRUE(trail->Points().empty());
}

TEST(Decals, BurnMarksWaitForIgnitionAndTimedSplashesFadeOut) {
    auto world = TestSupport::MakeWorld();
    TestSupport::BuildScene(*world, R"({"objects": [
      {"name": "Explosion", "children": [
        {"name": "Burn", "components": [{"type": "Decal", "waitForIgnition": true, "fadeTime": 0.5}]},
        {"name": "Later", "active": false, "components": [{"type": "Decal", "waitForIgnition": true}]}]},
      {"name": "Splash", "components": [{"type": "Decal", "lifetime": 2.0, "fadeTime": 1.0}]}]})");
    auto* burn = world->Find("Explosion/Burn")->GetComponent<Decal>();
    auto* splash = world->Find("Splash")->GetComponent<Decal>();
    world->RunFrames(10, 0.02f);
    EXPECT_EQ(burn->Opacity(), 0.0f);
    // The count includes the inactive "Later" decal, so ignition reaches children that are hidden
    // at the time.
    EXPECT_EQ(Decal::IgniteInChildren(*world->Find("Explosion")), 2);
    world->RunFrames(13, 0.02f);  // 0.26 s of a 0.5 s fade-in
    // The fade-in runs from the ignition and not from the start of the scene: 0.26 / 0.5 = 0.52.
    EXPECT_NEAR(burn->Opacity(), 0.52f, 0.05f);
    world->RunFrames(50, 0.02f);  // splash at ~1.46 s
    EXPECT_EQ(burn->Opacity(), 1.0f);
    // 10 + 13 + 50 frames are 1.46 s. The splash fades over the last second of its 2 s, which
    // leaves 2 - 1.46 = 0.54.
    EXPECT_NEAR(splash->Opacity(), 0.54f, 0.05f);
    world->RunFrames(30, 0.02f);
    // At 103 frames, or 2.06 s, the splash has passed its lifetime and switched itself off. The
    // burn mark was given no lifetime, so it stays.
    EXPECT_FALSE(splash->IsEnabled());
    EXPECT_TRUE(burn->IsEnabled());
}

}  // namespace


namespace {

TEST(Lights, PointLightsGlowWithTheirIntensityAndNeverLightTheScene) {
    auto world = TestSupport::MakeWorld();
    TestSupport::BuildScene(*world, R"({"objects": [
      {"name": "Sun", "components": [{"type": "Light", "intensity": 0.7}]},
      {"name": "Red bar", "position": [0, 1, 5], "components": [{"type": "Light", "kind": "point", "color": [1, 0, 0], "intensity": 1}]},
      {"name": "Blue bar", "position": [1, 1, 5], "components": [{"type": "Light", "kind": "point", "color": [0, 0, 1], "intensity": 0}]}]})");
    Light* sun = Light::Sun(*world);
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->Name(), "Sun");  // the brighter point light is not a sun
    // Rebuilds the effects on each call and returns a copy, so that the result doesn't depend on
    // the local list.
    auto glows = [&] {
        DrawList list;
        CameraView view;
        view.ExtractPlanes();
        DrawListBuilder::AddEffects(world->Slot<RenderScene>(), view, list);
        return list.effects;
    };
    auto effects = glows();
    // One glow is one quad of six vertices. A point light with intensity 0 adds none, and neither
    // does the sun.
    ASSERT_EQ(effects.size(), 6u);  // only the lit bar
    EXPECT_EQ(Vec3(effects[0].color), Vec3(1, 0, 0));
    // The siren swaps: intensities cross over.
    world->Find("Red bar")->GetComponent<Light>()->SetIntensity(0.0f);
    world->Find("Blue bar")->GetComponent<Light>()->SetIntensity(0.5f);
    effects = glows();
    ASSERT_EQ(effects.size(), 6u);
    EXPECT_EQ(Vec3(effects[0].color), Vec3(0, 0, 1));
    // Intensity goes into the alpha, while the colour itself stays at full strength.
    EXPECT_FLOAT_EQ(effects[0].color.a, 0.5f);
}

}  // namespace
