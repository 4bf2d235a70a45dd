// The list of burning vehicles: wrecks whose fire burns are listed every four seconds; a fire put out or a
// vehicle gone is skipped by the search.
#include <gtest/gtest.h>

#include "game/ai/FiresMonitor.h"
#include "game/weapons/FireManager.h"
#include "tests/game/ai/PerceptionSupport.h"

using App::AI::FiresMonitor;

namespace {

std::string Wreck(const std::string& name, float x, bool burning) {
    return R"(, {"name": ")" + name + R"(", "tag": "Vehicle", "position": [)" + std::to_string(x) +
           R"(, 0, 20], "components": [{"type": "FireManager", "wreckFire": "Fire"}],
         "children": [{"name": "Fire", "active": )" + (burning ? "true" : "false") + "}]}";
}

}  // namespace

TEST(FiresMonitorTest, ListsBurningWrecksAndSkipsFiresThatAreGone) {
    PerceptionTests::PerceptionWorld w(R"(, {"name": "Fire Services", "components": [{"type": "FiresMonitor"}]})" +
                                       Wreck("Near", 0.0f, true) + Wreck("Cold", 5.0f, false) + Wreck("Far", 40.0f, true));
    auto& monitor = *w.world->FindObjectOfType<FiresMonitor>();
    w.Run(0.1f);
    EXPECT_TRUE(monitor.fires.empty()) << "the first snapshot comes after four seconds";
    w.Run(FiresMonitor::CheckInterval);
    ASSERT_EQ(monitor.fires.size(), 2u) << "the cold wreck is not listed";
    const Engine::Vec3 origin(0, 0, 0);
    auto* near = w.Named("Near").GetComponent<App::Util::FireManager>();
    auto* far = w.Named("Far").GetComponent<App::Util::FireManager>();
    EXPECT_EQ(monitor.FindFireWithinDistance(origin, 25.0f), near);
    EXPECT_EQ(monitor.FindFireWithinDistance(origin, 10.0f), nullptr);
    w.world->Destroy(&w.Named("Near"));
    w.Run(0.1f);
    EXPECT_EQ(monitor.FindFireWithinDistance(origin, 100.0f), far);
}

// A car burning before it explodes is the fire brigade's only while its despawner runs: the car set on fire for the
// player's mission (its despawner held off) and a car without one are left alone.
TEST(FiresMonitorTest, ListsABurningCarOnlyWhileItsDespawnerRuns) {
    auto car = [](const std::string& name, float x, const std::string& despawner) {
        return R"(, {"template": "car_sedan", "name": ")" + name + R"(", "position": [)" + std::to_string(x) +
               R"(, 0, 20], "components": [)" + despawner + "]}";
    };
    PerceptionTests::PerceptionWorld w(R"(, {"name": "Fire Services", "components": [{"type": "FiresMonitor"}]})" +
                                       car("Traffic", -10.0f, R"({"type": "Despawner", "vehicle": true})") +
                                       car("Mission", 0.0f, R"({"type": "Despawner", "vehicle": true, "enabled": false})") +
                                       car("Parked", 10.0f, ""));
    w.Run(0.1f);
    for (const char* name : {"Traffic", "Mission", "Parked"}) {
        App::Health& health = w.HealthOf(name);
        health.ApplyDamage(health.maxHealth * 0.5f, 0, nullptr);
    }
    w.Run(FiresMonitor::CheckInterval);
    auto& monitor = *w.world->FindObjectOfType<FiresMonitor>();
    for (const char* name : {"Traffic", "Mission", "Parked"})
        ASSERT_TRUE(w.Named(name).GetComponent<App::Util::FireManager>()->IsInFire()) << name;
    ASSERT_EQ(monitor.fires.size(), 1u);
    EXPECT_EQ(monitor.fires[0].Get(), w.Named("Traffic").GetComponent<App::Util::FireManager>());
}
