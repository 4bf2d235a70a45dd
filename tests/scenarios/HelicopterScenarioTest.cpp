// The real city: the player gets into the helicopter on the helipad, which climbs to its flying height; flies it
// two hundred metres on the cockpit's stick, fires the minigun, lands and gets out. A helicopter whose health runs
// out spins, falls and explodes into its wreck.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/core/Health.h"
#include "game/gui/CrossHairView.h"
#include "game/gui/HelicopterCamera.h"
#include "game/gui/SharedGui.h"
#include "game/gui/panels/PanelsManager.h"
#include "game/player/CharacterModesHandler.h"
#include "game/vehicles/HelicopterDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/VehicleReport.h"
#include "game/vehicles/damage/WreckDestroyer.h"
#include "game/vehicles/enemy/EnemyExplosion.h"
#include "game/vehicles/helicopter/HelicopterCrashAnimation.h"
#include "game/vehicles/helicopter/HelicopterManager.h"
#include "game/vehicles/helicopter/SplineCircuit.h"
#include "game/ai/CrimeManager.h"
#include "game/weapons/WeaponLauncher.h"
#include "tests/scenarios/PlayerCityScenario.h"

using App::Player::CharacterMode;

namespace {

template <class F>
bool RunUntil(Scenario::PlayerCity& city, F done, float seconds) {
    for (float t = 0.0f; t < seconds; t += Scenario::PlayerCity::FrameTime) {
        if (done()) return true;
        city.Run(Scenario::PlayerCity::FrameTime);
    }
    return done();
}

// The north-south street west of the helipad's block.
constexpr float StreetX = 0.0f;

class HelipadCity : public Scenario::PlayerCity {
public:
    HelipadCity() {
        helicopter = world->Find("Player Helicopter");
        if (!helicopter) return;
        vehicle = helicopter->GetComponent<App::Vehicles::VehicleComponents>();
        manager = helicopter->GetComponent<App::Vehicles::HelicopterManager>();
    }

    // The player stands at the helicopter's door.
    void ToTheDoor() {
        const Engine::Transform* handle = vehicle->handleTrigger.Get();
        const Engine::Vec3 at = handle->Position() + Engine::Vec3(0.0f, 0.1f, 0.0f);
        Player()->GetTransform().SetPosition(at);
        if (auto* body = Player()->GetComponent<Engine::Rigidbody>()) {
            body->SetPosition(at);
            body->SetVelocity(Engine::Vec3(0.0f));
        }
    }

    Engine::Vec3 At() const { return helicopter->GetTransform().Position(); }

    Engine::GameObject* helicopter = nullptr;
    App::Vehicles::VehicleComponents* vehicle = nullptr;
    App::Vehicles::HelicopterManager* manager = nullptr;
};

}  // namespace

TEST(HelicopterScenario, TakesOffToItsFlyingHeightFliesTwoHundredMetresFiresTheMinigunLandsAndTheDriverGetsOut) {
    HelipadCity city;
    ASSERT_TRUE(city.loaded);
    ASSERT_TRUE(city.helicopter && city.vehicle && city.manager);
    city.Settle();
    city.ToTheDoor();
    city.Run(0.2f);
    auto* driver = city.Player()->GetComponent<App::Vehicles::HelicopterDriver>();
    auto* modes = city.Player()->GetComponent<App::Player::CharacterModesHandler>();
    const Engine::Vec3 pad = city.At();
    // At the door the on-foot panel offers the vehicle button (all a touch screen has to get in with).
    Engine::GameObject* landButton = city.world->FindObjectOfType<App::GUI::SharedGui>()->vehicleButton.Get();
    ASSERT_NE(landButton, nullptr);
    EXPECT_TRUE(landButton->ActiveSelf());

    // In at the door: the player sits at the controls and the helicopter climbs straight up to its flying height.
    city.Play(R"([{"t": 0, "press": "VehicleButton"}])");
    ASSERT_TRUE(RunUntil(city, [&] { return city.vehicle->driver.Get() == &city.Player()->GetTransform(); }, 3.0f));
    EXPECT_EQ(modes->GetRunningMode(), CharacterMode::Helicopter);
    EXPECT_STREQ(city.manager->State(), "climbing");
    EXPECT_FALSE(driver->CanLand()) << "no landing during the climb";
    auto* panels = city.world->FindObjectOfType<App::GUI::PanelsManager>();
    auto* camera = city.world->FindObjectOfType<App::Camera::HelicopterCamera>();
    ASSERT_TRUE(panels && camera);
    EXPECT_EQ(panels->ActivePanelType(), App::GUI::PanelType::Helicopter) << "the cockpit panel";
    EXPECT_TRUE(camera->IsEnabled()) << "the helicopter camera follows it";
    city.Run(0.1f);
    EXPECT_FALSE(landButton->ActiveSelf()) << "no vehicle button during the climb";
    ASSERT_TRUE(RunUntil(city, [&] { return std::string(city.manager->State()) == "flying"; }, 30.0f));
    EXPECT_NEAR(city.At().y, city.manager->minY, 0.1f);
    EXPECT_NEAR(city.At().x, pad.x, 0.1f) << "straight up";
    EXPECT_NEAR(city.At().z, pad.z, 0.1f);

    // Sideways over the pad's empty block to the street west of it, then forward on the flying stick: two hundred
    // metres up the street between the roofs, at about the same height. The stick is let go where the
    // helicopter's drag will bring it to rest above the middle of the street.
    auto* body = city.helicopter->GetComponent<Engine::Rigidbody>();
    city.Play(R"([{"t": 0, "hold": "HorizontalJoystick", "value": -1}])");
    ASSERT_TRUE(RunUntil(city, [&] { return city.At().x + body->Velocity().x / body->Drag() <= StreetX; }, 5.0f));
    city.Play(R"([{"t": 0, "release": "HorizontalJoystick"}])");
    ASSERT_TRUE(RunUntil(city, [&] { return std::abs(body->Velocity().x) < 0.5f; }, 8.0f));
    EXPECT_NEAR(city.At().x, StreetX, 3.0f);
    city.Play(R"([{"t": 0, "hold": "VerticalJoystick", "value": 1}])");
    const Engine::Vec3 start = city.At();
    ASSERT_TRUE(RunUntil(city, [&] { return city.At().z - start.z > 200.0f; }, 20.0f));
    EXPECT_NEAR(city.At().x, StreetX, 3.0f) << "straight up the street";
    EXPECT_GT(city.At().y, city.manager->minY - 5.0f);
    nlohmann::json report = App::Vehicles::VehicleReport::Build(*city.world);
    EXPECT_EQ(report["playerVehicle"]["type"], "Helicopter");
    EXPECT_EQ(report["playerVehicle"]["flight"], "flying");
    EXPECT_GT(report["playerVehicle"]["speedKmh"].get<double>(), 30.0);
    EXPECT_GT(report["playerVehicle"]["tiltDeg"].get<double>(), 2.0) << "the body leans into the flight";

    // The minigun fires while its button is held.
    auto* minigun = city.helicopter->GetComponentInChildren<App::Weapons::WeaponLauncher>(true);
    ASSERT_NE(minigun, nullptr);
    int shots = 0;
    const int token = minigun->RegisterOnShot(minigun, [&shots](auto&&...) { ++shots; });
    city.Play(R"([{"t": 0, "hold": "MiniGunButton"}, {"t": 1, "release": "MiniGunButton"}])");
    city.Run(1.5f);
    minigun->UnregisterOnShot(token);
    EXPECT_GT(shots, 5);
    EXPECT_TRUE(city.world->FindObjectOfType<App::GUI::CrossHairView>()->Shown()) << "the minigun aims at the cross-hair";

    // Out of reach of the ground (more than 30 m above the street) the vehicle button does nothing: nobody jumps
    // out of a flying helicopter.
    city.Run(3.0f);  // the stick let go: it slows down
    const Engine::Vec3 flying = city.At();
    const Engine::Vec3 high = flying + Engine::Vec3(0.0f, 25.0f, 0.0f);
    city.helicopter->GetTransform().SetPosition(high);
    body->SetPosition(high);
    EXPECT_FALSE(driver->CanLand());
    city.Run(0.1f);
    EXPECT_FALSE(landButton->ActiveSelf()) << "nor too high above the street";
    city.Play(R"([{"t": 0, "press": "VehicleButton"}])");
    city.Run(1.0f);
    EXPECT_STREQ(city.manager->State(), "flying");
    EXPECT_TRUE(driver->running);
    EXPECT_NEAR(city.At().y, high.y, 0.5f);

    // Down onto the street below and out of the door.
    city.helicopter->GetTransform().SetPosition(flying);
    body->SetPosition(flying);
    ASSERT_TRUE(driver->CanLand());
    city.Run(0.1f);
    EXPECT_TRUE(landButton->ActiveSelf()) << "within reach of the street the vehicle button lands";
    city.Play(R"([{"t": 0, "press": "VehicleButton"}])");
    ASSERT_TRUE(RunUntil(city, [&] { return !driver->running; }, 30.0f));
    EXPECT_STREQ(city.manager->State(), "parked");
    EXPECT_LT(city.At().y, 3.0f) << "it came down to the ground";
    EXPECT_NE(modes->GetRunningMode(), CharacterMode::Helicopter);
    EXPECT_EQ(city.vehicle->driver.Get(), nullptr);
    EXPECT_LT(glm::distance(city.Position(), city.vehicle->handleTrigger->Position()), 1.5f) << "beside the door";
    EXPECT_TRUE(App::Vehicles::VehicleReport::Build(*city.world)["playerVehicle"].is_null());
    EXPECT_EQ(panels->ActivePanelType(), App::GUI::PanelType::Game) << "the on-foot panel is back";
    EXPECT_FALSE(camera->IsEnabled());
}

// Shot down with the player at the controls, at its flying height: it spins with its rotor on fire, falls, blows
// up as it hits the ground (well before its five seconds are up) and kills its pilot; the burnt wreck is left.
TEST(HelicopterScenario, AHelicopterAtZeroHealthSpinsFallsAndExplodesKillingItsPilot) {
    HelipadCity city;
    ASSERT_TRUE(city.loaded);
    ASSERT_TRUE(city.helicopter);
    city.Settle();
    city.ToTheDoor();
    city.Run(0.2f);
    city.Play(R"([{"t": 0, "press": "VehicleButton"}])");
    ASSERT_TRUE(RunUntil(city, [&] { return std::string(city.manager->State()) == "flying"; }, 30.0f));
    const float high = city.At().y;

    auto* body = city.helicopter->GetComponent<Engine::Rigidbody>();
    auto* crash = city.helicopter->GetComponent<App::Vehicles::HelicopterCrashAnimation>();
    city.helicopter->GetComponent<App::Health>()->Kill(0);
    city.Run(0.5f);
    ASSERT_TRUE(crash->Running());
    EXPECT_LT(city.At().y, high - 0.3f) << "it falls";
    EXPECT_GT(std::abs(body->AngularVelocity().y), 0.5f) << "spinning about its mast";
    EXPECT_TRUE(city.helicopter->GetTransform().Find("Rotor Fire")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(city.vehicle->handleTrigger->GetGameObject().ActiveSelf()) << "nobody gets in any more";
    EXPECT_STREQ(city.manager->State(), "crashed");

    ASSERT_TRUE(RunUntil(city, [&] { return crash->Exploded(); }, 4.0f)) << "the hit on the ground blows it up";
    EXPECT_LT(city.At().y, 3.0f);
    EXPECT_TRUE(city.Player()->GetComponent<App::Health>()->Dead());
    EXPECT_EQ(city.vehicle->driver.Get(), nullptr) << "the pilot is thrown out";
    EXPECT_FALSE(city.helicopter->GetTransform().Find("Body")->GetGameObject().ActiveSelf());
    EXPECT_TRUE(city.helicopter->GetTransform().Find("Burned Body")->GetGameObject().ActiveSelf());
    EXPECT_TRUE(city.helicopter->GetComponent<App::Vehicles::WreckDestroyer>()->IsEnabled()) << "its wreck's removal runs";
}

// The police helicopter has no door handle: its crash goes on without one. Its circuit holds it weakly and is
// over once it goes down: it does not hide the falling helicopter when the player is no longer wanted, nor
// touch anything once the helicopter has exploded and is gone.
TEST(HelicopterScenario, ThePoliceHelicopterFliesItsCircuitNearAWantedPlayerAndOnceShotDownItsCircuitLeavesItAlone) {
    Scenario::PlayerCity city;
    ASSERT_TRUE(city.loaded);
    Engine::GameObject* police = city.world->Find("Police Helicopter");
    auto* circuit = city.world->FindObjectOfType<App::Vehicles::SplineCircuit>();
    auto* crime = city.world->FindObjectOfType<App::AI::CrimeManager>();
    ASSERT_TRUE(police && circuit && crime);
    ASSERT_EQ(police->GetComponent<App::Vehicles::VehicleComponents>()->handleTrigger.Get(), nullptr);
    city.Settle();
    EXPECT_FALSE(police->ActiveSelf()) << "nobody is wanted";

    // Three stars at the city's centre: within the next check the helicopter flies its ring over the roofs.
    crime->SetCrime(1000.0f);
    ASSERT_TRUE(RunUntil(city, [&] { return circuit->Active(); }, App::Vehicles::SplineCircuit::CheckInterval + 1.0f));
    ASSERT_GE(crime->StarCount(), App::Vehicles::SplineCircuit::MinStars);
    EXPECT_TRUE(police->ActiveSelf());
    const Engine::Vec3 on = police->GetTransform().Position();
    city.Run(2.0f);
    EXPECT_GT(glm::distance(police->GetTransform().Position(), on), 20.0f) << "it moves along its path";

    // Shot down: it falls and explodes without a handle to hide.
    auto* crash = police->GetComponent<App::Vehicles::HelicopterCrashAnimation>();
    police->GetComponent<App::Health>()->Kill(0);
    city.Run(0.2f);
    ASSERT_TRUE(crash->Running());
    EXPECT_EQ(circuit->GetState(), App::Vehicles::SplineCircuit::State::Down);
    const float falling = police->GetTransform().Position().y;

    // The player is no longer wanted, and later checks come: the circuit leaves it to its fall; once it has
    // exploded it is gone and its burnt wreck falls on.
    Engine::Ref<Engine::GameObject> helicopter(police);
    Engine::Ref<Engine::GameObject> wreck(police->GetComponent<App::Vehicles::EnemyExplosion>()->burnedObject.Get());
    crime->ResetStates();
    crime->SetCrime(0.0f);
    city.Run(1.0f);
    ASSERT_TRUE(helicopter);
    EXPECT_TRUE(helicopter->ActiveSelf()) << "the circuit leaves the falling helicopter alone";
    city.Run(2.0f * App::Vehicles::SplineCircuit::CheckInterval);
    EXPECT_FALSE(helicopter) << "gone when it exploded";
    ASSERT_TRUE(wreck);
    EXPECT_TRUE(wreck->ActiveInHierarchy());
    EXPECT_LT(wreck->GetTransform().Position().y, falling - 20.0f);

    // Gone: the circuit is over for good.
    EXPECT_EQ(circuit->GetState(), App::Vehicles::SplineCircuit::State::Gone);
    EXPECT_EQ(circuit->vehicle.Get(), nullptr);
}
