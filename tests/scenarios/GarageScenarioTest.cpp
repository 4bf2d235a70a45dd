// The real city, saving into a store: the player opens a garage with the doors button, a car from the street is
// put inside, and walking away closes the doors on it: the car is gone and its template id is in the garage's
// record. In the next start the record is still there, and opening the doors brings the car back at the spawn
// point and empties the record.
#include <gtest/gtest.h>

#include <string>

#include "engine/data/RunReport.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/KeyValueStore.h"
#include "game/SaveTestSupport.h"
#include "game/economy/VehicleTemplateId.h"
#include "game/economy/garage/GarageDoors.h"
#include "game/economy/garage/GarageManager.h"
#include "game/spawn/PlayerRespawner.h"
#include "game/vehicles/traffic/AIVehicle.h"
#include "tests/scenarios/PlayerCityScenario.h"

using App::Garage::GarageDoors;
using App::Garage::GarageDoorsState;
using Engine::Vec3;

namespace {

constexpr const char* InsideKey = "SaveRoot>playerSave>garage0|Param:vehicleInside";
constexpr const char* TidKey = "SaveRoot>playerSave>garage0|Param:prefabTid";
// In front of garage 0's doors, on the pavement, and the start's crossing, 53 m from there.
const Vec3 InFrontOfGarage(18.0f, 0.2f, 60.0f);
const Vec3 AtTheStart(8.0f, 0.3f, 8.0f);

void Teleport(Engine::GameObject& object, const Vec3& at, float yaw) {
    const Engine::Quat facing = Engine::Math::Euler(0.0f, yaw, 0.0f);
    object.GetTransform().SetPositionAndRotation(at, facing);
    if (auto* body = object.GetComponent<Engine::Rigidbody>()) {
        body->SetPosition(at);
        body->SetRotation(facing);
        body->SetVelocity(Vec3(0.0f));
        body->SetAngularVelocity(Vec3(0.0f));
    }
}

template <class F>
bool RunUntil(Scenario::PlayerCity& city, F done, float seconds) {
    for (float t = 0.0f; t < seconds; t += Scenario::PlayerCity::FrameTime) {
        if (done()) return true;
        city.Run(Scenario::PlayerCity::FrameTime);
    }
    return done();
}

struct GarageView {
    explicit GarageView(Scenario::PlayerCity& city) : city(city) {
        garage = city.world->Find("Anchors/Garages/Garage 0");
        doors = garage ? garage->GetComponentInChildren<GarageDoors>() : nullptr;
        spawn = city.world->Find("Anchors/Garages/Garage 0/Spawn Point");
    }
    bool Ready() const { return garage && doors && spawn; }
    nlohmann::json Report() const { return App::Garage::GarageManager::Build(*city.world); }
    // The vehicles in the scene made from `tid` that stand within a metre of the spawn point.
    int VehiclesAtSpawn(const std::string& tid) const {
        int n = 0;
        for (auto* id : city.world->FindObjectsOfType<App::VehicleTemplateId>())
            if (id->tid == tid && glm::distance(id->GetTransform().Position(), spawn->GetTransform().Position()) < 1.0f)
                ++n;
        return n;
    }
    void PressDoorsButton() {
        city.Play(R"([{"t": 0, "press": "GarageDoorsButton"}])");
        city.Run(0.1f);
    }

    Scenario::PlayerCity& city;
    Engine::GameObject* garage = nullptr;
    GarageDoors* doors = nullptr;
    Engine::GameObject* spawn = nullptr;
};

}  // namespace

TEST(GarageScenario, ACarParkedInAGarageIsStoredByItsIdAndRebuiltWhenTheDoorsOpenAfterARestart) {
    GameTests::TempDir dir;
    Engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.File("store.sqlite")));
    std::string tid;
    {
        Scenario::PlayerCity city(&store);
        ASSERT_TRUE(city.loaded);
        city.Settle();
        GarageView g(city);
        ASSERT_TRUE(g.Ready());
        ASSERT_EQ(g.doors->State(), GarageDoorsState::Closed);
        const float closedY = g.doors->GetTransform().Position().y;

        // The doors button opens the doors only where the zone is: at the start nothing moves.
        g.PressDoorsButton();
        EXPECT_EQ(g.doors->State(), GarageDoorsState::Closed);
        EXPECT_EQ(city.world->Find("HUD/Panels/Game/Garage Button"), nullptr) << "no doors button at the start";
        Teleport(*city.Player(), InFrontOfGarage, 0.0f);
        city.Run(0.3f);
        EXPECT_NE(city.world->Find("HUD/Panels/Game/Garage Button"), nullptr) << "the doors button shows";
        g.PressDoorsButton();
        ASSERT_TRUE(RunUntil(city, [&] { return g.doors->State() == GarageDoorsState::Opened; }, 5.0f));
        EXPECT_GT(g.doors->GetTransform().Position().y, closedY + 3.0f) << "the door has slid up out of the way";

        // A taxi from the street stands in the bay.
        Engine::GameObject* taxi = city.world->Find("Parked Taxi");
        ASSERT_TRUE(taxi);
        tid = taxi->GetComponent<App::VehicleTemplateId>()->tid;
        ASSERT_FALSE(tid.empty());
        Teleport(*taxi, g.spawn->GetTransform().Position() + Vec3(0.0f, 0.1f, 0.0f), 180.0f);
        city.Run(0.5f);
        EXPECT_EQ(g.Report()["garages"][0]["standingInside"], tid);

        // Walking away (53 m) closes the doors on it: it is stored and gone.
        Teleport(*city.Player(), AtTheStart, 0.0f);
        ASSERT_TRUE(RunUntil(city, [&] { return g.doors->State() == GarageDoorsState::Closed; }, 8.0f));
        city.Run(0.1f);
        EXPECT_EQ(city.world->Find("Parked Taxi"), nullptr);
        EXPECT_EQ(store.GetInt(InsideKey, -1), 1);
        EXPECT_EQ(store.GetString(TidKey, ""), tid);
        const nlohmann::json report = g.Report();
        EXPECT_EQ(report["records"][0]["vehicleInside"], true);
        EXPECT_EQ(report["records"][0]["vehicleTid"], tid);
        EXPECT_EQ(report["garages"][0]["stored"], 1);
    }
    {
        // The next start: the record is read back, and the car is not there until the doors open.
        Scenario::PlayerCity city(&store);
        ASSERT_TRUE(city.loaded);
        city.Settle();
        GarageView g(city);
        ASSERT_TRUE(g.Ready());
        EXPECT_EQ(g.Report()["records"][0]["vehicleTid"], tid);
        EXPECT_EQ(g.VehiclesAtSpawn(tid), 0);
        Teleport(*city.Player(), InFrontOfGarage, 0.0f);
        city.Run(0.3f);
        g.PressDoorsButton();
        EXPECT_EQ(g.VehiclesAtSpawn(tid), 1) << "rebuilt at the spawn point as the doors start opening";
        EXPECT_EQ(store.GetInt(InsideKey, -1), 0);
        EXPECT_EQ(store.GetString(TidKey, "x"), "");
        ASSERT_TRUE(RunUntil(city, [&] { return g.doors->State() == GarageDoorsState::Opened; }, 5.0f));
        EXPECT_EQ(g.VehiclesAtSpawn(tid), 1) << "it stays where it was rebuilt";
        EXPECT_EQ(g.Report()["garages"][0]["rebuilt"], 1);
    }
}

// The doors' rules around what stands inside: with two cars in the bay only the first is stored and the other is
// removed too; the player stepping into a closing garage opens it again, and the player at the wheel of a car
// inside is never shut in with it; a respawn clears the zone; a car the player drives up opens the doors; an id the
// catalogue does not know stays stored.
TEST(GarageScenario, TwoCarsOnlyTheFirstStoredThePlayerNeverShutInAndUnknownIdsKept) {
    GameTests::TempDir dir;
    Engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(dir.File("store.sqlite")));
    store.SetInt("SaveRoot>playerSave>garage1|Param:vehicleInside", 1);
    store.SetString("SaveRoot>playerSave>garage1|Param:prefabTid", "no-such-car");
    Scenario::PlayerCity city(&store);
    ASSERT_TRUE(city.loaded);
    city.Settle();
    GarageView g(city);
    ASSERT_TRUE(g.Ready());
    Teleport(*city.Player(), InFrontOfGarage, 0.0f);
    city.Run(0.3f);
    g.PressDoorsButton();
    ASSERT_TRUE(RunUntil(city, [&] { return g.doors->State() == GarageDoorsState::Opened; }, 5.0f));

    // The player walks into the bay and presses the button: the doors start closing and open again at once.
    const Vec3 bay = g.spawn->GetTransform().Position();
    Teleport(*city.Player(), bay + Vec3(0.0f, 0.1f, 0.0f), 180.0f);
    city.Run(0.3f);
    g.doors->Close();
    city.Run(0.1f);
    EXPECT_NE(g.doors->State(), GarageDoorsState::Closing);

    // The player at the wheel of a car in the bay (the seat holds the character under the car): closing the doors
    // on it opens them again, and the car is not stored with the player in it.
    Engine::GameObject* taxi = city.world->Find("Parked Taxi");
    ASSERT_TRUE(taxi);
    Teleport(*taxi, bay + Vec3(0.0f, 0.1f, 0.0f), 180.0f);
    Teleport(*city.Player(), InFrontOfGarage, 0.0f);
    city.Run(0.3f);
    city.Player()->GetTransform().SetParent(&taxi->GetTransform());
    g.doors->Close();
    city.Run(1.0f);
    EXPECT_NE(g.doors->State(), GarageDoorsState::Closed);
    EXPECT_NE(city.world->Find("Parked Taxi"), nullptr);
    EXPECT_EQ(store.GetInt(InsideKey, 0), 0);
    city.Player()->GetTransform().SetParent(nullptr);
    ASSERT_TRUE(RunUntil(city, [&] { return g.doors->State() == GarageDoorsState::Opened; }, 5.0f));

    // Two cars in the bay, one behind the other; the player outside, the doors closed with the button.
    Engine::GameObject* first = city.world->Find("Parked Taxi");
    Engine::GameObject* second = city.world->Find("Parked Police Car");
    ASSERT_TRUE(first && second);
    Teleport(*city.Player(), InFrontOfGarage, 0.0f);
    Teleport(*first, bay + Vec3(0.0f, 0.1f, 2.0f), 180.0f);
    city.Run(0.3f);
    Teleport(*second, bay + Vec3(0.0f, 0.1f, -2.5f), 180.0f);
    city.Run(0.3f);
    const std::string firstTid = first->GetComponent<App::VehicleTemplateId>()->tid;
    g.PressDoorsButton();
    ASSERT_TRUE(RunUntil(city, [&] { return g.doors->State() == GarageDoorsState::Closed; }, 8.0f));
    city.Run(0.2f);
    EXPECT_EQ(city.world->Find("Parked Taxi"), nullptr);
    EXPECT_EQ(city.world->Find("Parked Police Car"), nullptr) << "removed by the closed garage, not stored";
    EXPECT_EQ(store.GetString(TidKey, ""), firstTid);
    EXPECT_EQ(g.Report()["garages"][0]["stored"], 1);

    // A respawn clears the zone: the button no longer works the doors.
    auto* respawner = city.world->FindObjectOfType<App::Spawn::PlayerRespawner>();
    ASSERT_TRUE(respawner);
    respawner->AfterRespawn.Invoke();
    g.PressDoorsButton();
    EXPECT_EQ(g.doors->State(), GarageDoorsState::Closed);

    // A car the player drives up to garage 1 opens its doors; the garage holds an id no catalogue has, so opening
    // makes nothing and keeps the record.
    auto* other = city.world->Find("Anchors/Garages/Garage 1")->GetComponentInChildren<GarageDoors>();
    Engine::GameObject* driven = city.world->Find("Parked Sedan");
    ASSERT_TRUE(driven);
    Teleport(*driven, Vec3(34.0f, 0.1f, 54.0f), 0.0f);
    city.Run(0.3f);
    EXPECT_EQ(other->State(), GarageDoorsState::Closed) << "a car of the traffic opens nothing";
    driven->GetComponent<App::Vehicles::AIVehicle>()->vehicleStatus = App::Vehicles::VehicleStatus::Player;
    Teleport(*driven, Vec3(34.0f, 0.1f, 42.0f), 0.0f);
    city.Run(0.3f);
    Teleport(*driven, Vec3(34.0f, 0.1f, 59.0f), 0.0f);
    city.Run(0.3f);
    EXPECT_NE(other->State(), GarageDoorsState::Closed) << "the player's car opens the doors";
    EXPECT_EQ(store.GetString("SaveRoot>playerSave>garage1|Param:prefabTid", ""), "no-such-car");
    EXPECT_EQ(g.Report()["records"][1]["vehicleInside"], true);
}
