// Taxi jobs in the real city. At the wheel of a taxi the player gets a job 4 s later: a customer waits at a taxi
// spot more than 100 m away, marked on the map, with two minutes to get there. The taxi stopping beside the spot
// (here it is put there rather than driven across the city) makes the customer walk to the passenger door and get
// in; 2 s later the destination is marked, with its reward and time; stopping there lets the customer out and pays
// the reward. A job whose clock runs out pays nothing, and with no spot far enough there is no job (or no
// destination yet), and whatever the player was doing stays as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PlayerCityScenario.h"
#include "engine/core/Log.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/RunReport.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/TaxiStopperAIModule.h"
#include "game/economy/PlayerSaveEntity.h"
#include "game/economy/SaveEntities.h"
#include "game/gui/map/MiniMap.h"
#include "game/levels/MissionManager.h"
#include "game/levels/TaxiDispatching.h"
#include "game/levels/TaxiSpot.h"
#include "game/levels/TaxiSpots.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/VehicleComponents.h"

using App::Missions::TaxiDispatching;
using App::Missions::TaxiSpot;
using App::Missions::TaxiSpots;
using Engine::Vec3;

namespace {

float Flat(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

struct TaxiCity {
    Scenario::PlayerCity city;
    App::Missions::MissionManager* missions = nullptr;
    TaxiSpots* spots = nullptr;
    App::GUI::MiniMap* map = nullptr;
    std::shared_ptr<App::SaveSystem::PlayerSaveEntity> save;
    Engine::GameObject* taxi = nullptr;
    TaxiDispatching* dispatching = nullptr;
    App::Vehicles::VehicleComponents* vehicle = nullptr;
    App::Vehicles::CarDriver* driver = nullptr;

    bool Load() {
        if (!city.loaded) return false;
        missions = city.world->FindObjectOfType<App::Missions::MissionManager>();
        spots = city.world->FindObjectOfType<TaxiSpots>();
        map = city.world->FindObjectOfType<App::GUI::MiniMap>();
        auto* saves = city.world->FindObjectOfType<App::SaveSystem::SaveEntities>();
        save = saves ? saves->PlayerSave() : nullptr;
        taxi = city.world->Find("Parked Taxi");
        dispatching = taxi ? taxi->GetComponent<TaxiDispatching>() : nullptr;
        vehicle = taxi ? taxi->GetComponent<App::Vehicles::VehicleComponents>() : nullptr;
        driver = city.Player()->GetComponent<App::Vehicles::CarDriver>();
        return missions && spots && map && save && dispatching && vehicle && driver;
    }
    // The player takes the wheel.
    void Drive() {
        city.Run(0.5f);
        driver->RunDirectlySitting(vehicle);
    }
    // The taxi (with whoever sits in it) stands still in the street beside the spot, its passenger door facing it.
    void StopBeside(const TaxiSpot& spot) {
        const Engine::Transform& at = spot.GetTransform();
        Vec3 forward = at.Forward();
        forward.y = 0.0f;
        Vec3 pos = at.Position() + Engine::Math::Normalized(forward) * 5.0f;
        pos.y = 0.04f;
        const float yaw = Engine::Math::EulerAngles(at.Rotation()).y + 90.0f;
        const Engine::Quat rotation = Engine::Math::Euler(0.0f, yaw, 0.0f);
        taxi->GetTransform().SetPositionAndRotation(pos, rotation);
        auto* body = taxi->GetComponent<Engine::Rigidbody>();
        body->SetPosition(pos);
        body->SetRotation(rotation);
        body->SetVelocity(Vec3(0.0f));
        body->SetAngularVelocity(Vec3(0.0f));
    }
    std::string Job() const {
        return Engine::RunReport::Build(*city.world)["mission"]["current"].value("job", std::string());
    }
    nlohmann::json TaxiReport() const { return Engine::RunReport::Build(*city.world)["taxi"]; }
    // The customer walks to the door and gets in.
    Engine::GameObject* Board(float limit = 20.0f) {
        for (float t = 0.0f; t < limit && !vehicle->passenger; t += 0.25f) city.Run(0.25f);
        return vehicle->passenger ? &vehicle->passenger->GetGameObject() : nullptr;
    }
};

}  // namespace

TEST(TaxiScenario, ACustomerBoardsRidesToTheDestinationAndThePlayerIsPaidBeforeTheClockRunsOut) {
    TaxiCity c;
    ASSERT_TRUE(c.Load());
    const int coins = c.save->score;
    c.Drive();
    c.city.Run(TaxiDispatching::OrderDelay - 0.2f);
    EXPECT_FALSE(c.missions->CompareMission(c.dispatching->missionKey)) << "not before 4 s";
    c.city.Run(0.4f);
    ASSERT_TRUE(c.missions->CompareMission(c.dispatching->missionKey));
    TaxiSpot* pickUp = c.spots->TargetSpot();
    ASSERT_TRUE(pickUp);
    EXPECT_TRUE(pickUp->isWaiter);
    EXPECT_GT(Engine::Math::Distance(pickUp->GetTransform().Position(), c.city.Position()), TaxiSpots::MinimalDistance);
    EXPECT_NE(pickUp, c.spots->hospitalSpot.Get()) << "a taxi's customers wait at the taxi spots";
    EXPECT_EQ(c.Job(), TaxiDispatching::TaxiPickUpText);
    EXPECT_EQ(Engine::RunReport::Build(*c.city.world)["mission"]["current"]["kind"], "taxi");
    EXPECT_TRUE(c.map->HasTarget());
    EXPECT_LT(Flat(c.map->Target(), pickUp->GetTransform().Position()), 0.5f) << "the customer's spot is on the map";
    ASSERT_TRUE(pickUp->spotObject);
    EXPECT_TRUE(pickUp->spotObject->ActiveSelf()) << "its marker shows";
    Engine::GameObject* customer = pickUp->WaitingCustomer();
    ASSERT_TRUE(customer) << "nobody waits at the spot";
    EXPECT_LT(Flat(customer->GetTransform().Position(), pickUp->GetTransform().Position()), 1.0f);
    auto* stopper = customer->GetComponentInChildren<App::AI::TaxiStopperAIModule>(true);
    ASSERT_TRUE(stopper && stopper->IsEnabled());
    EXPECT_EQ(c.TaxiReport()["stage"], "pickUp");
    EXPECT_EQ(c.TaxiReport()["customerWaiting"], true);

    // Far away the customer only waits, and is not taken away however far the player is.
    c.city.Run(1.0f);
    EXPECT_LT(Flat(customer->GetTransform().Position(), pickUp->GetTransform().Position()), 1.0f);
    EXPECT_TRUE(customer->ActiveInHierarchy()) << "the despawner took the customer away";
    EXPECT_TRUE(stopper->IsEnabled());

    // The taxi stops beside the spot: the customer walks to the passenger door and gets in.
    c.StopBeside(*pickUp);
    Engine::GameObject* aboard = c.Board();
    ASSERT_EQ(aboard, customer) << "the customer stands "
                                << Flat(customer->GetTransform().Position(), c.vehicle->passengerHandleTrigger->Position())
                                << " m from the passenger door";
    EXPECT_EQ(c.vehicle->driver.Get(), &c.city.Player()->GetTransform()) << "the player still drives";
    EXPECT_EQ(c.TaxiReport()["customerAboard"], true);

    // 2 s later the destination: another spot more than 100 m away, with its reward and time.
    c.city.Run(TaxiDispatching::DestinationDelay + 0.5f);
    ASSERT_TRUE(c.spots->TargetIsDestination());
    TaxiSpot* destination = c.spots->TargetSpot();
    EXPECT_NE(destination, pickUp);
    EXPECT_GT(Engine::Math::Distance(destination->GetTransform().Position(), c.city.Position()),
              TaxiSpots::MinimalDistance);
    EXPECT_FALSE(pickUp->spotObject->ActiveSelf()) << "the pick-up's marker is gone";
    EXPECT_TRUE(destination->spotObject->ActiveSelf());
    EXPECT_EQ(c.Job(), TaxiDispatching::TaxiDestinationText);
    const float d = Engine::Math::Distance(pickUp->GetTransform().Position(), destination->GetTransform().Position());
    EXPECT_EQ(c.missions->GetRewards(), TaxiDispatching::RewardFor(d));
    const nlohmann::json mission = Engine::RunReport::Build(*c.city.world)["mission"]["current"];
    EXPECT_NEAR(mission["timeLeft"].get<float>(), TaxiDispatching::TimeFor(d), 1.0f);
    EXPECT_LT(Flat(c.map->Target(), destination->GetTransform().Position()), 0.5f);
    EXPECT_EQ(c.TaxiReport()["stage"], "destination");

    // Stopped at the destination, the customer gets out and the job pays.
    c.StopBeside(*destination);
    for (float t = 0.0f; t < 5.0f && c.missions->CompareMission(c.dispatching->missionKey); t += 0.25f)
        c.city.Run(0.25f);
    EXPECT_FALSE(c.missions->CompareMission(c.dispatching->missionKey));
    EXPECT_EQ(c.save->score, coins + TaxiDispatching::RewardFor(d));
    EXPECT_EQ(Engine::RunReport::Build(*c.city.world)["mission"]["succeeded"], 1);
    c.city.Run(3.0f);
    EXPECT_FALSE(c.vehicle->passenger) << "the customer got out";
    EXPECT_FALSE(stopper->IsEnabled()) << "and walks on";
    EXPECT_LT(Flat(customer->GetTransform().Position(), destination->GetTransform().Position()), 10.0f);
    EXPECT_FALSE(destination->spotObject->ActiveSelf());
    EXPECT_FALSE(c.map->HasTarget());
}

TEST(TaxiScenario, AJobWhoseClockRunsOutPaysNothingAndTheCustomerGetsOut) {
    TaxiCity c;
    ASSERT_TRUE(c.Load());
    const int coins = c.save->score;
    c.Drive();
    c.city.Run(TaxiDispatching::OrderDelay + 0.2f);
    TaxiSpot* pickUp = c.spots->TargetSpot();
    ASSERT_TRUE(pickUp);
    c.city.Run(0.2f);
    c.StopBeside(*pickUp);
    Engine::GameObject* customer = c.Board();
    ASSERT_TRUE(customer);
    c.city.Run(TaxiDispatching::DestinationDelay + 0.5f);
    ASSERT_TRUE(c.spots->TargetIsDestination());
    const int key = c.dispatching->missionKey;
    EXPECT_GT(c.missions->GetRewards(), 0);
    // The clock nearly out (the player dawdled): it runs out on the way.
    c.missions->SetRemainTime(key, 1.0f);
    c.city.Run(1.5f);
    EXPECT_FALSE(c.missions->CompareMission(key));
    EXPECT_EQ(Engine::RunReport::Build(*c.city.world)["mission"]["failed"], 1);
    EXPECT_EQ(c.save->score, coins) << "a lost job pays nothing";
    EXPECT_FALSE(c.spots->TargetSpot()) << "no spot is a target any more";
    c.city.Run(3.0f);
    EXPECT_FALSE(c.vehicle->passenger) << "the customer got out";
    auto* stopper = customer->GetComponentInChildren<App::AI::TaxiStopperAIModule>(true);
    EXPECT_FALSE(stopper->IsEnabled());
}

namespace {
// Keeps only the spots within the minimal distance of the player; gives back the others.
std::vector<Engine::Ref<TaxiSpot>> KeepNearSpots(TaxiCity& c) {
    std::vector<Engine::Ref<TaxiSpot>> all = c.spots->spots, nearby;
    for (const Engine::Ref<TaxiSpot>& spot : all)
        if (Engine::Math::Distance(spot->GetTransform().Position(), c.city.Position()) <= TaxiSpots::MinimalDistance)
            nearby.push_back(spot);
    c.spots->spots = nearby;
    return all;
}
constexpr const char* NoSpotLine = "no taxi spot lies farther than 100 m from the player";
constexpr const char* NoDestinationLine = "taxi spot farther than 100 m from the player to take the customer to";
}  // namespace

TEST(TaxiScenario, WithNoSpotFarEnoughNoJobStartsAndThePlayersMissionStaysAsItWas) {
    TaxiCity c;
    ASSERT_TRUE(c.Load());
    c.Drive();
    const std::vector<Engine::Ref<TaxiSpot>> all = KeepNearSpots(c);
    ASSERT_FALSE(c.spots->spots.empty()) << "the test wants a spot near the player that is not far enough";
    // The player is on another job (a fire, say) when taking the taxi's wheel.
    int stopped = 0;
    const int other = c.missions->StartMission("Extinguish the fire.", [&stopped] { ++stopped; });
    const Vec3 fire = c.city.Position() + Vec3(150.0f, 0.0f, 0.0f);
    c.missions->SetMapTarget(other, fire, App::GUI::TargetCursorType::Fire);
    c.missions->SetRewards(other, 33);
    Engine::LogCapture log;
    c.city.Run(3.0f * TaxiDispatching::OrderDelay + 0.5f);
    EXPECT_TRUE(c.missions->CompareMission(other)) << "the fire job was replaced";
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(c.Job(), "Extinguish the fire.");
    EXPECT_EQ(c.missions->GetRewards(), 33);
    EXPECT_LT(Flat(c.map->Target(), fire), 0.5f) << "the map still marks the fire";
    EXPECT_FALSE(c.spots->TargetSpot());
    for (const Engine::Ref<TaxiSpot>& spot : all) EXPECT_FALSE(spot->spotObject->ActiveSelf()) << spot->Name();
    EXPECT_EQ(log.CountContaining(NoSpotLine), 1) << "one line, not one per try";

    // With the far spots back, the next try gives a job.
    c.spots->spots = all;
    c.city.Run(TaxiDispatching::OrderDelay + 0.2f);
    EXPECT_TRUE(c.missions->CompareMission(c.dispatching->missionKey));
    EXPECT_EQ(stopped, 1);
    ASSERT_TRUE(c.spots->TargetSpot());
    EXPECT_GT(Engine::Math::Distance(c.spots->TargetSpot()->GetTransform().Position(), c.city.Position()),
              TaxiSpots::MinimalDistance);
}

TEST(TaxiScenario, WithNoSpotFarEnoughTheCustomerStaysAboardUntilThereIsADestination) {
    TaxiCity c;
    ASSERT_TRUE(c.Load());
    c.Drive();
    c.city.Run(TaxiDispatching::OrderDelay + 0.2f);
    TaxiSpot* pickUp = c.spots->TargetSpot();
    ASSERT_TRUE(pickUp);
    c.city.Run(0.2f);
    c.StopBeside(*pickUp);
    // Every other spot within 100 m of the pick-up.
    const Vec3 spot = pickUp->GetTransform().Position();
    std::vector<Engine::Ref<TaxiSpot>> all = c.spots->spots;
    c.spots->spots = {Engine::Ref<TaxiSpot>(pickUp)};
    Engine::LogCapture log;
    ASSERT_TRUE(c.Board());
    c.city.Run(2.0f * TaxiDispatching::DestinationDelay + 0.5f);
    const int key = c.dispatching->missionKey;
    EXPECT_TRUE(c.missions->CompareMission(key));
    EXPECT_FALSE(c.spots->TargetIsDestination());
    EXPECT_EQ(c.spots->TargetSpot(), pickUp);
    EXPECT_EQ(c.Job(), TaxiDispatching::TaxiPickUpText);
    EXPECT_EQ(c.missions->GetRewards(), 0);
    EXPECT_LT(Flat(c.map->Target(), spot), 0.5f);
    EXPECT_TRUE(c.vehicle->passenger) << "the customer stays aboard";
    EXPECT_EQ(log.CountContaining(NoDestinationLine), 1);

    c.spots->spots = all;
    c.city.Run(TaxiDispatching::DestinationDelay + 0.5f);
    EXPECT_TRUE(c.spots->TargetIsDestination());
    EXPECT_TRUE(c.missions->CompareMission(key));
    EXPECT_GT(c.missions->GetRewards(), 0);
}

TEST(TaxiScenario, TheCustomerWaitsForTheTaxiToStopAtTheSpotAndGivesUpWhenThePlayerLeavesIt) {
    TaxiCity c;
    ASSERT_TRUE(c.Load());
    c.Drive();
    c.city.Run(TaxiDispatching::OrderDelay + 0.2f);
    TaxiSpot* pickUp = c.spots->TargetSpot();
    ASSERT_TRUE(pickUp);
    c.city.Run(0.2f);
    Engine::GameObject* customer = pickUp->WaitingCustomer();
    ASSERT_TRUE(customer);
    const Vec3 waits = customer->GetTransform().Position();
    // Beside the spot but rolling at 7 km/h (held there): the customer waits.
    c.StopBeside(*pickUp);
    auto* body = c.taxi->GetComponent<Engine::Rigidbody>();
    const Vec3 rolling = c.taxi->GetTransform().Forward() * 2.0f;
    for (int frame = 0; frame < 120; ++frame) {
        c.StopBeside(*pickUp);
        body->SetVelocity(rolling);
        c.city.Run(Scenario::PlayerCity::FrameTime);
    }
    EXPECT_LT(Flat(customer->GetTransform().Position(), waits), 0.5f) << "the customer walked to a moving taxi";
    EXPECT_FALSE(c.vehicle->passenger);
    // 14 m along the street from the spot: too far, the customer stays put.
    c.StopBeside(*pickUp);
    const Vec3 beside = c.taxi->GetTransform().Position();
    const Vec3 along = beside + c.taxi->GetTransform().Forward() * 14.0f;
    c.taxi->GetTransform().SetPosition(along);
    body->SetPosition(along);
    c.city.Run(3.0f);
    EXPECT_LT(Flat(customer->GetTransform().Position(), waits), 0.5f);
    EXPECT_FALSE(c.vehicle->passenger);

    // The player gets out and walks away from the taxi: the customer gives up and the job is lost.
    const int key = c.dispatching->missionKey;
    c.driver->Stop();
    for (float t = 0.0f; t < 5.0f && c.driver->running; t += 0.25f) c.city.Run(0.25f);
    ASSERT_FALSE(c.driver->running);
    EXPECT_TRUE(c.missions->CompareMission(key)) << "the job goes on while the player is near the taxi";
    const Vec3 away = along + Vec3(0.0f, 0.3f, 0.0f) - c.taxi->GetTransform().Right() * 31.0f;
    c.city.Player()->GetTransform().SetPosition(away);
    c.city.Player()->GetComponent<Engine::Rigidbody>()->SetPosition(away);
    c.city.Run(0.5f);
    EXPECT_FALSE(c.missions->CompareMission(key));
    EXPECT_EQ(Engine::RunReport::Build(*c.city.world)["mission"]["failed"], 1);
    EXPECT_FALSE(customer->GetComponentInChildren<App::AI::TaxiStopperAIModule>(true)->IsEnabled())
        << "the customer walks on";
    EXPECT_FALSE(c.spots->TargetSpot());
}

TEST(TaxiScenario, AtTheWheelOfAnAmbulanceThePlayerTakesAPatientToTheHospital) {
    TaxiCity c;
    ASSERT_TRUE(c.Load());
    const int coins = c.save->score;
    // The ambulance stands where the taxi stood; the taxi goes.
    const Vec3 at = c.taxi->GetTransform().Position();
    const Engine::Quat rotation = c.taxi->GetTransform().Rotation();
    c.city.world->DestroyImmediate(c.taxi);
    c.taxi = c.city.world->GetOrAddSystem<Engine::AssetDatabase>().Instantiate(*c.city.world, "car_ambulance", at,
                                                                              rotation);
    ASSERT_TRUE(c.taxi);
    c.dispatching = c.taxi->GetComponent<TaxiDispatching>();
    c.vehicle = c.taxi->GetComponent<App::Vehicles::VehicleComponents>();
    ASSERT_TRUE(c.dispatching && c.dispatching->isAmbulance);
    c.Drive();
    c.city.Run(TaxiDispatching::OrderDelay + 0.2f);
    TaxiSpot* pickUp = c.spots->TargetSpot();
    ASSERT_TRUE(pickUp);
    EXPECT_EQ(c.Job(), TaxiDispatching::AmbulancePickUpText);
    EXPECT_EQ(Engine::RunReport::Build(*c.city.world)["mission"]["current"]["kind"], "ambulance");
    c.city.Run(0.2f);
    c.StopBeside(*pickUp);
    ASSERT_TRUE(c.Board());
    c.city.Run(TaxiDispatching::DestinationDelay + 0.5f);
    ASSERT_TRUE(c.spots->TargetIsDestination());
    TaxiSpot* hospital = c.spots->hospitalSpot.Get();
    ASSERT_TRUE(hospital);
    EXPECT_EQ(c.spots->TargetSpot(), hospital);
    EXPECT_EQ(c.Job(), TaxiDispatching::AmbulanceDestinationText);
    const int reward = c.missions->GetRewards();
    EXPECT_EQ(reward, TaxiDispatching::RewardFor(Engine::Math::Distance(pickUp->GetTransform().Position(),
                                                                         hospital->GetTransform().Position())));
    c.StopBeside(*hospital);
    for (float t = 0.0f; t < 5.0f && c.missions->CompareMission(c.dispatching->missionKey); t += 0.25f)
        c.city.Run(0.25f);
    EXPECT_FALSE(c.missions->CompareMission(c.dispatching->missionKey));
    EXPECT_EQ(c.save->score, coins + reward);
}
