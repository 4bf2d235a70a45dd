// The list of bodies: dead people lying free come first, then skeletons; a body that was picked up (it has a
// parent) or that is gone is skipped; the healer's search never returns a skeleton.
#include <gtest/gtest.h>

#include "game/ai/DeathEnemiesMonitor.h"
#include "game/ai/DeathTarget.h"
#include "tests/game/ai/PerceptionSupport.h"

using App::AI::DeathEnemiesMonitor;
using App::AI::DeathTarget;
using PerceptionTests::PerceptionWorld;

TEST(DeathEnemiesMonitorTest, ListsFreeBodiesBeforeSkeletonsAndSkipsThoseNoLongerValid) {
    PerceptionWorld w(PerceptionTests::Pedestrian("Alive", {0, 0.05f, 5.0f}) +
                      PerceptionTests::Pedestrian("Dead", {0, 0.05f, 10.0f}) +
                      PerceptionTests::Pedestrian("Carried", {0, 0.05f, 15.0f}) +
                      R"(, {"name": "Remains", "tag": "Skeleton", "position": [0, 0, 12]}, {"name": "Car", "position": [0, 0, 15]})");
    w.Run(0.1f);
    w.HealthOf("Dead").Kill(0);
    w.HealthOf("Carried").Kill(0);
    w.Named("Carried").GetTransform().SetParent(&w.Named("Car").GetTransform());
    auto& monitor = *w.world->FindObjectOfType<DeathEnemiesMonitor>();
    EXPECT_TRUE(monitor.deathTargets.empty()) << "the first snapshot comes after five seconds";
    w.Run(DeathEnemiesMonitor::CheckInterval);
    ASSERT_EQ(monitor.deathTargets.size(), 2u);
    EXPECT_EQ(monitor.deathTargets[0].TargetObject(), &w.Named("Dead"));
    EXPECT_TRUE(monitor.deathTargets[0].HasHealth());
    EXPECT_EQ(monitor.deathTargets[1].TargetObject(), &w.Named("Remains"));
    EXPECT_FALSE(monitor.deathTargets[1].HasHealth());

    const Engine::Vec3 origin(0, 0, 0);
    EXPECT_EQ(monitor.FindAnyTarget(origin, 20.0f).TargetObject(), &w.Named("Dead"));
    EXPECT_EQ(monitor.FindAnyTarget(origin, 5.0f).TargetObject(), nullptr) << "nothing that near";
    EXPECT_FALSE(DeathTarget(&w.HealthOf("Carried")).IsValid()) << "dead, but in a vehicle";
    EXPECT_FALSE(DeathTarget(&w.HealthOf("Alive")).IsValid());
    EXPECT_FALSE(DeathTarget().IsValid());

    // The body is picked up after the snapshot: the finds skip it, the healer finds nothing else.
    w.Named("Dead").GetTransform().SetParent(&w.Named("Car").GetTransform());
    EXPECT_EQ(monitor.FindAnyTarget(origin, 20.0f).TargetObject(), &w.Named("Remains"));
    EXPECT_EQ(monitor.FindHealthTarget(origin, 20.0f).TargetObject(), nullptr) << "a skeleton cannot be healed";
    w.world->Destroy(&w.Named("Remains"));
    w.Run(0.1f);
    EXPECT_FALSE(monitor.deathTargets[1].IsValid());
    EXPECT_EQ(monitor.FindAnyTarget(origin, 20.0f).TargetObject(), nullptr);
}
