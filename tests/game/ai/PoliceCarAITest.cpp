// A crewed patrol car that sees the player 12 m ahead: from three stars on it pulls over and, three seconds
// later, lets its officer out with its sighting of the player; at two stars the officer stays at the wheel. The
// light bar flashes from the pull-over until nobody drives the car.
#include <gtest/gtest.h>

#include <string>

#include "game/ai/AIScanner.h"
#include "game/ai/PoliceCarAI.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/sirene/SireneController.h"
#include "tests/game/ai/PerceptionSupport.h"

using PerceptionTests::PerceptionWorld;

namespace {

std::string PatrolCarAndOfficer() {
    return R"(, {"template": "car_police", "name": "Patrol Car", "position": [0, 0, 12], "rotation": [0, 180, 0]},
      {"template": "driver", "name": "Officer", "position": [4, 0.05, 12],
       "children": [{"name": "AI", "components": [{"type": "AIScanner"}]}]})";
}

}  // namespace

TEST(PoliceCarAITest, FromThreeStarsAPatrolCarThatSeesThePlayerLetsItsOfficerOut) {
    struct Case {
        float criminality;
        bool getsOut;
    } cases[] = {{300.0f, false}, {500.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.criminality);
        PerceptionWorld w(PatrolCarAndOfficer());
        auto* car = w.Named("Patrol Car").GetComponent<App::Vehicles::VehicleComponents>();
        auto* driver = w.Named("Officer").GetComponent<App::Vehicles::CarDriver>();
        w.Run(0.2f);
        driver->RunDirectlySitting(car);
        w.Run(0.2f);
        ASSERT_TRUE(driver->SittingInVehicle());
        w.Crime().SetCrime(c.criminality);
        w.Run(1.0f);
        // The seated officer rides in the car's hierarchy: the car's own scanner is found by its path.
        auto* carScanner = w.Named("Patrol Car/Police Scanner").GetComponent<App::AI::AIScanner>();
        EXPECT_TRUE(carScanner->HasTrackToPlayer) << "the car sees the player";
        auto* siren = w.Named("Patrol Car").GetComponentInChildren<App::Vehicles::Sirene::SireneController>(true);
        ASSERT_TRUE(siren);
        EXPECT_EQ(siren->Running(), c.getsOut) << "the light bar flashes as it pulls over";
        w.Run(App::AI::PoliceCarAI::GetOutDelay + 0.1f);
        auto* officerScanner = w.Named("Officer").GetComponentInChildren<App::AI::AIScanner>();
        EXPECT_EQ(officerScanner->HasTrackToPlayer, c.getsOut) << "the officer gets out knowing where the player is";
        w.Run(3.0f);
        EXPECT_EQ(!driver->SittingInVehicle(), c.getsOut);
        EXPECT_FALSE(siren->Running()) << "dark once nobody drives it";
    }
}

TEST(PoliceCarAITest, APatrolCarHeadsForABodyWithItsLightsFlashingAndDarkensThemWhenTheBodyIsGone) {
    PerceptionWorld w(PatrolCarAndOfficer() + PerceptionTests::Pedestrian("Victim", Engine::Vec3(20.0f, 0.05f, 30.0f)));
    auto* car = w.Named("Patrol Car").GetComponent<App::Vehicles::VehicleComponents>();
    auto* driver = w.Named("Officer").GetComponent<App::Vehicles::CarDriver>();
    auto* patrol = w.Named("Patrol Car").GetComponent<App::AI::PoliceCarAI>();
    w.Run(0.2f);
    driver->RunDirectlySitting(car);
    w.HealthOf("Victim").Kill(0);
    // The body monitor lists it within 5 s; the car's next look finds it.
    w.Run(2.0f * App::AI::PoliceCarAI::BodyCheckInterval + 0.5f);
    ASSERT_TRUE(patrol->DeathTarget.IsValid());
    ASSERT_TRUE(patrol->sirene);
    EXPECT_TRUE(patrol->sirene->Running()) << "heading for the body, lights on";
    w.world->Destroy(&w.Named("Victim"));
    w.Run(App::AI::PoliceCarAI::BodyCheckInterval + 0.5f);
    EXPECT_FALSE(patrol->DeathTarget.IsValid());
    EXPECT_FALSE(patrol->sirene->Running()) << "nothing to attend, lights off";
}
