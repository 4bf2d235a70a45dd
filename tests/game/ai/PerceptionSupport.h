#pragma once
// A flat ground with the player at the origin facing +z, the police services of the city (the crime manager with
// the city's thresholds, the body monitor), and pedestrians that carry the perception parts: the scanner and
// the aggression tracker on their AI child, and the drivers the tracker listens to.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/AIScanner.h"
#include "game/ai/AggressionTracker.h"
#include "game/ai/CrimeManager.h"
#include "game/ai/DeathEnemiesMonitor.h"
#include "game/core/Health.h"
#include "game/core/ServiceLocator.h"
#include "tests/game/player/PlayerTestSupport.h"

namespace PerceptionTests {

constexpr float Frame = 1.0f / 60.0f;

inline std::string V(const Engine::Vec3& v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
}

// A pedestrian at `at` turned by `yaw` degrees (0 faces +z); `scanner` is the AIScanner's JSON fields.
inline std::string Pedestrian(const std::string& name, const Engine::Vec3& at, float yaw = 0.0f,
                              const std::string& scanner = R"("zones": "scanner_zones_pedestrian")") {
    return R"(, {"template": "humanoid", "name": ")" + name + R"(", "position": )" + V(at) +
           R"(, "rotation": [0, )" + std::to_string(yaw) + R"(, 0],
      "components": [{"type": "CarDriver"}, {"type": "BikeDriver"}, {"type": "BicycleDriver"}],
      "children": [{"name": "AI", "components": [{"type": "AIScanner", )" + scanner + R"(},
                                                  {"type": "AggressionTracker"}]}]})";
}

inline const char* PoliceServices() {
    return R"({"name": "Police Services", "components": [
        {"type": "CrimeManager", "criminalityTresholds": [40, 180, 450, 750]}, {"type": "DeathEnemiesMonitor"}]})";
}

class PerceptionWorld {
public:
    explicit PerceptionWorld(const std::string& extra) {
        world = PlayerTests::FlatGroundWithPlayer(std::string(", ") + PoliceServices() + extra);
    }
    Engine::GameObject& Named(const std::string& name) const { return *world->Find(name); }
    App::AI::AIScanner& Scanner(const std::string& name) const {
        return *Named(name).GetComponentInChildren<App::AI::AIScanner>();
    }
    App::AI::AggressionTracker& Tracker(const std::string& name) const {
        return *Named(name).GetComponentInChildren<App::AI::AggressionTracker>();
    }
    App::Health& HealthOf(const std::string& name) const { return *Named(name).GetComponent<App::Health>(); }
    App::AI::CrimeManager& Crime() const { return *world->FindObjectOfType<App::AI::CrimeManager>(); }
    Engine::GameObject* Player() const { return world->FindWithTag("Player"); }
    // Puts the player at `at` (keeping it standing there).
    void PlacePlayer(const Engine::Vec3& at) const {
        Player()->GetTransform().SetPosition(at);
        if (auto* body = Player()->GetComponent<Engine::Rigidbody>()) {
            body->SetPosition(at);
            body->SetVelocity(Engine::Vec3(0.0f));
        }
    }
    void Run(float seconds) { world->RunSeconds(seconds, Frame); }
    float Now() const { return world->GetTime().FrameTime(); }

    std::unique_ptr<Engine::World> world;
};

}  // namespace PerceptionTests
