// Perception and crime in the real city, driven by scripted input: the player's pistol shot is heard by the
// pedestrians within 25 m (who track the player for four seconds) and not by those farther off, and the report
// tells the criminality, the stars, the busted flag and who tracks the player.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/RunReport.h"
#include "game/ai/AIScanner.h"
#include "game/ai/CrimeManager.h"
#include "game/weapons/GunLoad.h"
#include "game/weapons/ShotController.h"
#include "game/weapons/WeaponInventory.h"
#include "scenarios/PlayerCityScenario.h"
#include "support/TestWorld.h"

using App::AI::AIScanner;
using Engine::Vec3;

namespace {

std::string V(const Vec3& v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
}

class CrimeCity : public Scenario::PlayerCity {
public:
    // A pedestrian held in place `distance` m from the player along `direction`, looking farther away from it,
    // with a scanner that has no zones: only hearing tells it where the player is (with zones, a track once
    // gained would be kept by sight alone).
    void PlaceListener(const std::string& name, const Vec3& direction, float distance) {
        const Vec3 at = Position() + direction * distance;
        const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
        TestSupport::BuildScene(*world, R"({"objects": [{"template": "humanoid", "name": ")" + name +
                                            R"(", "position": )" + V(at) + R"(, "rotation": [0, )" +
                                            std::to_string(yaw) + R"(, 0],
            "set": {"Rigidbody": {"isKinematic": true, "useGravity": false}},
            "children": [{"name": "AI", "components": [{"type": "AIScanner"}]}]}]})");
    }
    AIScanner& Scanner(const std::string& name) const {
        return *world->Find(name)->GetComponentInChildren<AIScanner>();
    }
    void ArmPistol() {
        Engine::GameObject* p = Player();
        ASSERT_TRUE(p->GetComponent<App::Weapons::WeaponInventory>()->AddLoad(
            App::Weapons::GunLoad(App::GunType::Pistol, 12, 36)));
        p->GetComponent<App::Weapons::ShotController>()->gunType = App::GunType::Pistol;
        Run(0.5f);
        ASSERT_TRUE(p->GetComponent<App::Weapons::ShotController>()->Running());
    }
    nlohmann::json Report() const { return Engine::RunReport::Build(*world)["crime"]; }
};

}  // namespace

TEST(CrimeScenario, ThePlayersShotIsHeardWithin25MetresForFourSeconds) {
    CrimeCity city;
    ASSERT_TRUE(city.loaded);
    city.Settle();
    const Vec3 back = -city.CameraFlatForward();
    const Vec3 side(back.z, 0.0f, -back.x);
    city.PlaceListener("Near", back, 12.0f);
    city.PlaceListener("Edge", side, 23.0f);
    city.PlaceListener("Far", -side, 28.0f);
    city.ArmPistol();
    city.Run(1.0f);
    for (const char* name : {"Near", "Edge", "Far"}) EXPECT_FALSE(city.Scanner(name).HasTrackToPlayer) << name;
    EXPECT_EQ(city.Report()["trackingPlayer"], 0);

    city.Play(R"([{"t": 0, "press": "AttackButton"}])");
    city.Run(1.0f);  // every scanner has scanned since (0.8 s apart)
    ASSERT_TRUE(city.Report()["lastNoiseTime"].is_number());
    EXPECT_TRUE(city.Scanner("Near").HasTrackToPlayer);
    EXPECT_TRUE(city.Scanner("Edge").HasTrackToPlayer);
    EXPECT_FALSE(city.Scanner("Far").HasTrackToPlayer) << "28 m is out of hearing";
    EXPECT_EQ(city.Report()["trackingPlayer"], 2);

    // Heard for two seconds after the shot, tracked for four after the last scan that heard it.
    city.Run(6.0f);
    EXPECT_FALSE(city.Scanner("Near").HasTrackToPlayer);
    EXPECT_FALSE(city.Scanner("Edge").HasTrackToPlayer);
    const nlohmann::json report = city.Report();
    EXPECT_EQ(report["stars"], 0) << "a shot in the air is no crime";
    EXPECT_EQ(report["busted"], false);
    EXPECT_EQ(report["criminality"], 0.0);
}
