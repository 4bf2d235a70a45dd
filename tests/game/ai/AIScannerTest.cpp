// The scanner on a flat ground: which zone a distance falls in, who notices the player where (view cone, line of
// sight, keeping a track past the zones until its deadline), the shootability test, and a sighting handed over.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/ai/AIScanner.h"
#include "game/ai/AIScannerZonesAsset.h"
#include "tests/game/ai/PerceptionSupport.h"

using App::AI::AIScanner;
using App::AI::AIScannerZone;
using App::AI::AIScannerZonesAsset;
using Engine::Vec3;
using PerceptionTests::PerceptionWorld;

namespace {

// Scans only when the test asks (the first one runs on the first frame).
const std::string ManualScan = R"("interval": 100000)";

// Near: noticed all round without sight; farther: only in view and in sight.
std::shared_ptr<AIScannerZonesAsset> NearAndFar() {
    auto asset = std::make_shared<AIScannerZonesAsset>();
    asset->zones = {{10.0f, true, 2.0f, true, false, false}, {30.0f, true, 2.0f, false, true, false}};
    return asset;
}

// A wall across the line between the origin and a point `z` ahead.
std::string WallAt(float z) {
    return R"(, {"name": "Wall", "position": [0, 1.5, )" + std::to_string(z) +
           R"(], "scale": [8, 3, 0.5], "components": [{"type": "BoxCollider"}]})";
}

}  // namespace

TEST(AIScannerTest, ZonesAreTakenByTheFirstThatReachesTheDistance) {
    const std::shared_ptr<AIScannerZonesAsset> zones = NearAndFar();
    struct Case {
        float distance;
        int zone;  // -1: beyond the last
    } cases[] = {{0.0f, 0}, {10.0f, 0}, {10.01f, 1}, {30.0f, 1}, {30.5f, -1}, {1e6f, -1}};
    for (const Case& c : cases) {
        const AIScannerZone* zone = zones->GetZone(c.distance);
        EXPECT_EQ(zone ? static_cast<int>(zone - zones->zones.data()) : -1, c.zone) << c.distance << " m";
    }
    EXPECT_EQ(AIScannerZonesAsset().GetZone(0.0f), nullptr) << "no zones: nobody is ever seen";
}

// The player stands at the origin; the pedestrian `distance` m ahead on +z, facing away (yaw 0) or toward it.
TEST(AIScannerTest, NoticesAllRoundWhenNearButNeedsViewAndSightFarther) {
    struct Case {
        const char* name;
        float distance;
        bool facingPlayer;
        bool wall;
        bool noticed;
    } cases[] = {
        {"8 m behind its back", 8.0f, false, false, true},
        {"8 m behind its back, past a wall", 8.0f, false, true, true},
        {"20 m behind its back", 20.0f, false, false, false},
        {"20 m in view", 20.0f, true, false, true},
        {"20 m in view but behind a wall", 20.0f, true, true, false},
        {"35 m in view", 35.0f, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PerceptionWorld w(PerceptionTests::Pedestrian("Walker", {0, 0.05f, c.distance}, c.facingPlayer ? 180.0f : 0.0f,
                                                      ManualScan) +
                          (c.wall ? WallAt(c.distance / 2.0f) : std::string()));
        AIScanner& scanner = w.Scanner("Walker");
        w.Run(0.5f);
        EXPECT_FALSE(scanner.HasTrackToPlayer) << "the first scan ran without zones";
        scanner.zones.asset = NearAndFar();
        scanner.Scan();
        EXPECT_EQ(scanner.HasTrackToPlayer, c.noticed);
    }
}

TEST(AIScannerTest, KeepsTrackBeyondTheZonesUntilTheDeadline) {
    PerceptionWorld w(PerceptionTests::Pedestrian("Walker", {0, 0.05f, 20.0f}, 180.0f, ManualScan));
    AIScanner& scanner = w.Scanner("Walker");
    scanner.zones.asset = NearAndFar();
    w.Run(0.5f);
    scanner.Scan();
    ASSERT_TRUE(scanner.HasTrackToPlayer);
    EXPECT_FLOAT_EQ(scanner.trackedUntil, w.Now() + 2.0f);

    w.PlacePlayer({0, 0.05f, -20.0f});  // 40 m off, past the last zone
    w.Run(1.5f);
    scanner.Scan();
    EXPECT_TRUE(scanner.HasTrackToPlayer) << "the deadline has not passed";
    w.Run(1.0f);
    scanner.Scan();
    EXPECT_FALSE(scanner.HasTrackToPlayer);
}

TEST(AIScannerTest, ShootableFollowsTheLineOfSightWhileAsked) {
    PerceptionWorld w(PerceptionTests::Pedestrian("Clear", {0, 0.05f, 12.0f}, 180.0f, ManualScan) +
                      PerceptionTests::Pedestrian("Walled", {12.0f, 0.05f, 0}, -90.0f, ManualScan) +
                      R"(, {"name": "Wall", "position": [6, 1.5, 0], "scale": [0.5, 3, 8],
                            "components": [{"type": "BoxCollider"}]})");
    w.Run(0.5f);
    AIScanner& clear = w.Scanner("Clear");
    AIScanner& walled = w.Scanner("Walled");
    clear.Scan();
    EXPECT_FALSE(clear.Shootable) << "nobody asked";
    clear.SetTrackShootable(true);
    walled.SetTrackShootable(true);
    clear.Scan();
    walled.Scan();
    EXPECT_TRUE(clear.Shootable);
    EXPECT_FALSE(walled.Shootable);
    clear.SetTrackShootable(false);
    EXPECT_FALSE(clear.Shootable) << "cleared as soon as nobody asks";
}

// Heard within hearDistance for two seconds after the noise, whatever the zones say; then tracked for four.
TEST(AIScannerTest, HearsTheNoiseInRangeForTwoSecondsAndTracksForFour) {
    struct Case {
        float distance;
        float noiseAge;
        bool heard;
    } cases[] = {{24.0f, 0.0f, true}, {24.0f, 1.9f, true}, {24.0f, 2.1f, false}, {26.0f, 0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + " m, " + std::to_string(c.noiseAge) + " s after the noise");
        // Facing away, and the zones never notice anyone new.
        PerceptionWorld w(PerceptionTests::Pedestrian("Walker", {0, 0.05f, c.distance}, 0.0f, ManualScan));
        AIScanner& scanner = w.Scanner("Walker");
        auto deaf = std::make_shared<AIScannerZonesAsset>();
        deaf->zones = {{100.0f, false, 10.0f, true, false, false}};
        scanner.zones.asset = deaf;
        w.Run(0.5f);
        AIScanner::SetLastNoiseTime(w.Now() - c.noiseAge);
        scanner.Scan();
        EXPECT_EQ(scanner.HasTrackToPlayer, c.heard);
        if (c.heard) {
            EXPECT_FLOAT_EQ(scanner.trackedUntil, w.Now() + AIScanner::HeardTrackDuration);
        }
    }
}

TEST(AIScannerTest, TakesOverALongerSightingOnly) {
    PerceptionWorld w(PerceptionTests::Pedestrian("Officer", {0, 0.05f, 50.0f}, 0.0f, ManualScan) +
                      PerceptionTests::Pedestrian("Car", {3.0f, 0.05f, 50.0f}, 0.0f, ManualScan));
    w.Run(0.5f);
    AIScanner& officer = w.Scanner("Officer");
    AIScanner& car = w.Scanner("Car");
    car.trackedUntil = w.Now() + 3.0f;
    car.HasTrackToPlayer = false;
    officer.UpdateByOtherScanner(car);
    EXPECT_FALSE(officer.HasTrackToPlayer) << "a stale deadline without track is not a sighting";
    car.HasTrackToPlayer = true;
    officer.UpdateByOtherScanner(car);
    EXPECT_TRUE(officer.HasTrackToPlayer);
    EXPECT_FLOAT_EQ(officer.trackedUntil, w.Now() + 3.0f);
    car.trackedUntil = w.Now() + 1.0f;
    officer.UpdateByOtherScanner(car);
    EXPECT_FLOAT_EQ(officer.trackedUntil, w.Now() + 3.0f) << "a shorter sighting changes nothing";
}
