// The pedestrians' walker on a small piece of ground: its commands and who gave them, paths round obstacles on the
// navigation mesh, straight lines off it, the throttle of far walkers, and where wander destinations fall.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavigationSystem.h"
#include "game/GameModule.h"
#include "game/ai/NavAreas.h"
#include "game/ai/NavmeshWalker.h"
#include "game/ai/RandomPositionFinder.h"
#include "game/spawn/HumanSpawner.h"
#include "game/player/CharacterControl.h"
#include "support/TestWorld.h"

using App::AI::NavmeshWalker;
using App::AI::NavmeshWalkerMode;
using App::AI::NavmeshWalkerSpeed;
using App::AI::NavmeshWalkerState;
using Engine::Vec3;

namespace {

constexpr float Frame = 1.0f / 60.0f;

std::string V(const Vec3& v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
}

float Flat(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// A stretch of ground of the navigation area `area`; without one it is ground the mesh does not cover.
std::string Ground(const std::string& name, const Vec3& centre, float sx, float sz, int area = -2) {
    std::string nav = area == -2 ? "" : R"(, {"type": "NavMeshSource", "size": [)" + std::to_string(sx) +
                                            ", 1, " + std::to_string(sz) + R"(], "area": )" + std::to_string(area) + "}";
    return R"({"name": ")" + name + R"(", "layer": 20, "position": )" + V(centre + Vec3(0, -0.5f, 0)) +
           R"(, "components": [{"type": "BoxCollider", "size": [)" + std::to_string(sx) + ", 1, " +
           std::to_string(sz) + "]}" + nav + "]}";
}

// A pedestrian: the humanoid body in its cheap locomotion, its agent, and the walker on its AI child.
std::string Pedestrian(const std::string& name, const Vec3& at) {
    return R"({"template": "humanoid", "name": ")" + name + R"(", "position": )" + V(at) + R"(,
      "set": {"CharacterControl": {"optimizedForAI": true}},
      "components": [{"type": "NavMeshAgent", "radius": 0.3, "height": 1.8, "stoppingDistance": 0.3}],
      "children": [{"name": "AI", "components": [{"type": "NavmeshWalker"}]}]})";
}

class Module : public Engine::Behaviour {};

class WalkerWorld {
public:
    static constexpr int SearchRadius = 5;

    explicit WalkerWorld(const std::vector<std::string>& objects) {
        App::RegisterGameTypes();
        world = TestSupport::MakeWorld();
        world->MakeCurrent();
        world->GetSystem<Engine::NavigationSystem>()->SetCacheDirectory("");
        // The spawner offers its search and spawns nobody.
        std::string scene = R"({"objects": [{"name": "Services", "components": [
            {"type": "RandomPositionFinder"}, {"type": "HumanSpawner", "enabled": false}]},
            {"name": "Module A"}, {"name": "Module B"})";
        for (const std::string& o : objects) scene += ", " + o;
        TestSupport::BuildScene(*world, scene + "]}");
        world->FindObjectOfType<App::Spawn::HumanSpawner>()->maxDistance = SearchRadius;
        a = world->Find("Module A")->AddComponent<Module>();
        b = world->Find("Module B")->AddComponent<Module>();
    }
    NavmeshWalker& Walker(const std::string& name) const {
        return *world->Find(name)->GetComponentInChildren<NavmeshWalker>();
    }
    Engine::Transform& Point(const std::string& name, const Vec3& at) const {
        Engine::GameObject* go = world->CreateObject(name);
        go->GetTransform().SetPosition(at);
        return go->GetTransform();
    }
    Vec3 Position(const std::string& name) const { return world->Find(name)->GetTransform().Position(); }
    void Run(int frames) { world->RunFrames(frames, Frame); }
    // A new walker takes its first step on its 30th frame, as a far one would; from then on it walks every frame.
    void Settle() { Run(NavmeshWalker::FarInterval); }
    // Frames until the walker stands again (it stops itself on arriving), at most `frames`.
    int RunUntilStanding(NavmeshWalker& walker, int frames) {
        int i = 0;
        for (; i < frames && walker.State() != NavmeshWalkerState::Stay; ++i) Run(1);
        return i;
    }

    std::unique_ptr<Engine::World> world;
    Module* a = nullptr;
    Module* b = nullptr;
};

}  // namespace

// Each command as a behaviour module sees it afterwards, and who may take it for its own.
TEST(NavmeshWalkerTest, CommandsRecordWhatTheyAskAndWhoAsked) {
    WalkerWorld w({Ground("Floor", {0, 0, 0}, 30, 30, 0), Pedestrian("Walker", {0, 0.05f, 0})});
    w.Settle();
    NavmeshWalker& walker = w.Walker("Walker");
    Engine::Transform& goal = w.Point("Goal", {5, 0, 5});
    Engine::Transform& chaser = w.Point("Chaser", {-2, 0, 0});
    struct Case {
        const char* name;
        std::function<void()> command;
        NavmeshWalkerState state;
        NavmeshWalkerMode mode;
        NavmeshWalkerSpeed speed;
        Engine::Transform* followed;
        Engine::Transform* fled;
    };
    const Case cases[] = {
        {"follow", [&] { walker.FollowTransform(w.a, &goal, NavmeshWalkerSpeed::Run, 5.0f); },
         NavmeshWalkerState::FollowTarget, NavmeshWalkerMode::Navmesh, NavmeshWalkerSpeed::Run, &goal, nullptr},
        {"wander", [&] { walker.GoRandom(w.a, NavmeshWalkerSpeed::Walk); }, NavmeshWalkerState::RandomWalk,
         NavmeshWalkerMode::Navmesh, NavmeshWalkerSpeed::Walk, nullptr, nullptr},
        {"flee", [&] { walker.Flee(w.a, &chaser, -1.0f); }, NavmeshWalkerState::Flee, NavmeshWalkerMode::Free,
         NavmeshWalkerSpeed::RunFast, nullptr, &chaser},
        {"stop", [&] { walker.Stop(); }, NavmeshWalkerState::Stay, NavmeshWalkerMode::Free,
         NavmeshWalkerSpeed::Stand, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.command();
        EXPECT_EQ(walker.State(), c.state);
        EXPECT_EQ(walker.Mode(), c.mode);
        EXPECT_EQ(walker.Speed(), c.speed);
        EXPECT_EQ(walker.TargetTransform(), c.followed);
        EXPECT_EQ(walker.ChaserTransform(), c.fled);
        const bool commanded = c.state != NavmeshWalkerState::Stay;
        EXPECT_EQ(walker.CompareCommand(w.a, c.state), commanded);
        EXPECT_FALSE(walker.CompareCommand(w.b, c.state));
        EXPECT_FALSE(walker.CompareCommand(w.a, NavmeshWalkerState::GoToPosition));
        w.Run(1);
    }
    // A module that wanders keeps its command until another module gives one, and has it back only by asking anew.
    walker.GoRandom(w.a, NavmeshWalkerSpeed::Walk);
    EXPECT_TRUE(walker.CompareCommand(w.a, NavmeshWalkerState::RandomWalk));
    walker.GoRandom(w.b, NavmeshWalkerSpeed::Walk);
    EXPECT_FALSE(walker.CompareCommand(w.a, NavmeshWalkerState::RandomWalk));
    walker.FollowTransform(w.a, &goal, NavmeshWalkerSpeed::Walk, -1.0f);
    EXPECT_FALSE(walker.CompareCommand(w.a, NavmeshWalkerState::RandomWalk));
    walker.GoRandom(w.a, NavmeshWalkerSpeed::Walk);
    EXPECT_TRUE(walker.CompareCommand(w.a, NavmeshWalkerState::RandomWalk));
}

// Stopping stands the character at once; a walker that already stands leaves the locomotion alone, and so does a
// reset.
TEST(NavmeshWalkerTest, StopStandsTheCharacterAtOnceButOnlyOnce) {
    WalkerWorld w({Ground("Floor", {0, 0, 0}, 30, 30, 0), Pedestrian("Walker", {0, 0.05f, 0})});
    w.Settle();
    NavmeshWalker& walker = w.Walker("Walker");
    auto* locomotion = w.world->Find("Walker")->GetComponent<App::Player::CharacterControl>();
    walker.FollowTransform(w.a, &w.Point("Goal", {0, 0, 10}), NavmeshWalkerSpeed::Run, -1.0f);
    w.Run(40);
    ASSERT_GT(locomotion->m_ForwardAmount, 0.3f) << "not walking";
    walker.Stop();
    EXPECT_EQ(locomotion->m_ForwardAmount, 0.0f);
    locomotion->m_ForwardAmount = 0.7f;  // marks whether anything moves the locomotion
    walker.Stop();
    walker.ResetStates();
    EXPECT_EQ(locomotion->m_ForwardAmount, 0.7f);
}

TEST(NavmeshWalkerTest, OnTheMeshWalksRoundAWallToTheFollowedTransformAndStops) {
    WalkerWorld w({Ground("Floor", {0, 0, 0}, 30, 30, 0), Pedestrian("Walker", {0, 0.05f, -6}),
                   R"({"name": "Wall", "position": [0, 1, 0], "components": [{"type": "BoxCollider", "size": [12, 2, 1]},
                      {"type": "NavMeshObstacle", "shape": 1, "size": [12, 2, 1], "carving": true}]})"});
    w.Settle();
    NavmeshWalker& walker = w.Walker("Walker");
    Engine::Transform& goal = w.Point("Goal", {0, 0, 6});
    walker.FollowTransform(w.a, &goal, NavmeshWalkerSpeed::RunFast, -1.0f);
    float widest = 0.0f;
    for (int i = 0; i < 900 && walker.State() != NavmeshWalkerState::Stay; ++i) {
        w.Run(1);
        widest = std::max(widest, std::abs(w.Position("Walker").x));
        ASSERT_EQ(walker.Mode(), NavmeshWalkerMode::Navmesh);
    }
    EXPECT_EQ(walker.State(), NavmeshWalkerState::Stay) << "never arrived";
    EXPECT_LT(Flat(w.Position("Walker"), goal.Position()), 1.0f);
    EXPECT_GT(widest, 6.0f) << "went through the wall";
    EXPECT_GT(w.Position("Walker").z, 4.0f);

    // A followed transform that moves a little keeps the path; one that moves more re-plans it.
    auto* agent = w.world->Find("Walker")->GetComponent<Engine::NavMeshAgent>();
    walker.FollowTransform(w.a, &goal, NavmeshWalkerSpeed::Walk, -1.0f);
    goal.SetPosition(Vec3(0, 0, 9));
    w.Run(1);
    const Vec3 planned = agent->Destination();
    EXPECT_LT(Flat(planned, goal.Position()), 0.01f);
    goal.SetPosition(Vec3(0.15f, 0, 9));
    w.Run(1);
    EXPECT_EQ(agent->Destination(), planned);
    goal.SetPosition(Vec3(0.25f, 0, 9));
    w.Run(1);
    EXPECT_LT(Flat(agent->Destination(), goal.Position()), 0.01f);
}

// Off the mesh the walker heads straight for its target, on the ground plane, at the magnitude of its speed; back
// on the mesh its agent takes over.
TEST(NavmeshWalkerTest, OffTheMeshWalksAStraightLineUntilTheMeshTakesOver) {
    WalkerWorld w({Ground("Mesh", {0, 0, 0}, 20, 20, 0), Ground("Bare", {0, 0, -25}, 20, 30),
                   Pedestrian("Walker", {2, 0.05f, -30})});
    w.Settle();
    NavmeshWalker& walker = w.Walker("Walker");
    Engine::Transform& goal = w.Point("Goal", {2, 0, 2});
    // The move's length at each speed, while off the mesh.
    struct Case {
        NavmeshWalkerSpeed speed;
        float magnitude;
    };
    for (const Case& c : {Case{NavmeshWalkerSpeed::Walk, 0.5f}, Case{NavmeshWalkerSpeed::Run, 0.7692308f},
                          Case{NavmeshWalkerSpeed::Stand, 0.0f}, Case{static_cast<NavmeshWalkerSpeed>(9), 0.0f},
                          Case{NavmeshWalkerSpeed::RunFast, 1.0f}}) {
        walker.FollowTransform(w.a, &goal, c.speed, -1.0f);
        w.Run(1);
        EXPECT_EQ(walker.Mode(), NavmeshWalkerMode::Free);
        EXPECT_NEAR(glm::length(walker.CurrentMove()), c.magnitude, 1e-6f) << static_cast<int>(c.speed);
    }
    // A target high above leaves only the horizontal share of the speed, and no climbing.
    goal.SetPosition(Vec3(2, 20, -10));
    w.Run(1);
    EXPECT_EQ(walker.CurrentMove().y, 0.0f);
    EXPECT_NEAR(glm::length(walker.CurrentMove()), 20.0f / std::hypot(20.0f, 20.0f), 0.02f);
    goal.SetPosition(Vec3(2, 0, 2));
    bool navmesh = false;
    float strayed = 0.0f;
    for (int i = 0; i < 600 && walker.State() != NavmeshWalkerState::Stay; ++i) {
        w.Run(1);
        if (walker.Mode() == NavmeshWalkerMode::Navmesh) navmesh = true;
        else strayed = std::max(strayed, std::abs(w.Position("Walker").x - 2.0f));
    }
    EXPECT_LT(strayed, 0.2f) << "off the mesh the way is straight";
    EXPECT_TRUE(navmesh) << "the agent never took over on the mesh";
    EXPECT_EQ(walker.State(), NavmeshWalkerState::Stay) << "never arrived";
    EXPECT_LT(Flat(w.Position("Walker"), goal.Position()), 1.0f);
}

TEST(NavmeshWalkerTest, AFleeingWalkerRunsStraightAwayEvenOnTheMesh) {
    WalkerWorld w({Ground("Floor", {0, 0, 0}, 40, 40, 0), Pedestrian("Walker", {0, 0.05f, 0})});
    w.Settle();
    NavmeshWalker& walker = w.Walker("Walker");
    Engine::Transform& chaser = w.Point("Chaser", {-3, 0, -3});
    walker.Flee(w.a, &chaser, 10.0f);
    w.Run(60);  // turning away
    const Vec3 turned = w.Position("Walker");
    w.Run(60);
    EXPECT_EQ(walker.Mode(), NavmeshWalkerMode::Free);
    EXPECT_EQ(walker.State(), NavmeshWalkerState::Flee);
    Vec3 run = w.Position("Walker") - turned;
    run.y = 0.0f;
    EXPECT_GT(glm::length(run), 2.0f);
    EXPECT_LT(Engine::Math::Angle(run, turned - chaser.Position()), 5.0f) << "not straight away from the chaser";
}

// Far from the player a walker updates every 30th frame (30 / kooficient); near it, or without a player to
// measure against, every frame once it has measured.
TEST(NavmeshWalkerTest, FarWalkersUpdateRarely) {
    WalkerWorld w({Ground("Floor", {0, 0, 0}, 160, 20, 0), Pedestrian("Near", {-10, 0.05f, 0}),
                   Pedestrian("Far", {60, 0.05f, 0}), Pedestrian("Far Quick", {-60, 0.05f, 0}),
                   Pedestrian("Alone", {10, 0.05f, 4}), R"({"name": "Player Stand-in", "position": [0, 0, 0]})"});
    Engine::GameObject* reference = w.world->Find("Player Stand-in");
    for (const char* name : {"Near", "Far", "Far Quick"}) w.Walker(name).hrac.Reset(reference);
    w.Walker("Far Quick").kooficient = 3;
    struct Case {
        const char* name;
        int64_t steps;
    };
    // The first step comes on the 30th frame; then every frame, every 30th or every 10th.
    w.Run(120);
    for (const Case& c : {Case{"Near", 91}, Case{"Alone", 91}, Case{"Far", 4}, Case{"Far Quick", 10}})
        EXPECT_EQ(w.Walker(c.name).FrameSteps(), c.steps) << c.name;
}

// The first wander search looks for a free spot on the walkable area around the walker, and finds one: the
// fallback onto any area (the road next to it) is left for when it fails.
TEST(NavmeshWalkerTest, WanderDestinationsLieOnTheWalkableArea) {
    WalkerWorld w({Ground("Pavement", {-20, 0, 0}, 40, 80, App::AI::NavAreas::Walkable),
                   Ground("Road", {20, 0, 0}, 40, 80, App::AI::NavAreas::Road), Pedestrian("Walker", {-20, 0.05f, 0})});
    w.Settle();
    NavmeshWalker& walker = w.Walker("Walker");
    auto* nav = w.world->GetSystem<Engine::NavigationSystem>();
    const float reach = WalkerWorld::SearchRadius + App::AI::RandomPositionFinder::WanderExtraDistance;
    int onPavement = 0;
    for (int i = 0; i < 20; ++i) {
        walker.GoRandom(w.a, NavmeshWalkerSpeed::Walk);
        const Vec3 target = walker.target;
        Engine::NavMeshHit hit;
        ASSERT_TRUE(nav->SamplePosition(target, 0.3f, App::AI::NavAreas::AllAreas, hit)) << "off the mesh";
        if (hit.mask == App::AI::NavAreas::WalkableMask) ++onPavement;
        EXPECT_LT(Flat(target, w.Position("Walker")), reach + 0.5f) << "not around the walker";
        EXPECT_GT(Flat(target, w.Position("Walker")), App::Spawn::HumanSpawner::CollisionTestRadius - 0.5f)
            << "beside someone (the walker itself)";
    }
    EXPECT_EQ(onPavement, 20);
}
