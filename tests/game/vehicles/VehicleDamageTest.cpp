// What damage does to a car, on a flat ground with the player beside a sedan: the engine fires by health, water
// putting them out, the explosion with its occupants and wreck, the pushes, the skid marks of a car the traffic
// drives, and the police light bar.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WheelEffects.h"
#include "game/core/Health.h"
#include "game/vehicles/car/AICarControl.h"
#include "game/vehicles/car/CarStopper.h"
#include "game/vehicles/damage/BreakableItem.h"
#include "game/vehicles/damage/VehicleDamageReport.h"
#include "game/vehicles/damage/VehicleExplosion.h"
#include "game/vehicles/damage/WreckDestroyer.h"
#include "game/vehicles/sirene/SireneController.h"
#include "game/vehicles/skid/SkidEffectControl.h"
#include "game/weapons/FireManager.h"
#include "tests/game/vehicles/VehicleTestSupport.h"

using namespace VehicleTests;
using App::Vehicles::VehicleExplosion;

namespace {

// A second character beside the car who can crew it.
const char* Crew = R"(, {"template": "driver", "name": "Crew", "position": [7, 0.05, 0]})";

// Runs the world briefly before looking the parts up. The three pointers are plain and belong to
// the car, so they must not be used once it has exploded; from then on the tests ask the world by
// name.
struct DamagedCar : CarWorld {
    explicit DamagedCar(const std::string& extra = "") : CarWorld(extra) {
        Run(0.3f);
        explosion = car->GetComponent<VehicleExplosion>();
        health = car->GetComponent<App::Health>();
        fire = car->GetComponent<App::Util::FireManager>();
    }
    Engine::GameObject* Smoke() const { return explosion->engineFire1.Get(); }
    Engine::GameObject* Flames() const { return explosion->engineFire2.Get(); }
    // Health down to `fraction` of the car's, by damage as a shot deals it.
    void HurtTo(float fraction) {
        // Deals the difference between the present health and the target: from a full 100, a
        // fraction of 0.3 deals 70. It only works downwards, as a target above the present health
        // would make the damage negative.
        health->ApplyDamage(health->GetCurrentHealthNumeric() - fraction * health->maxHealth, 2, nullptr);
    }
    // Looked up afresh on each call, so it gives null both before the explosion and after the
    // wreck has been cleared away.
    Engine::GameObject* Wreck() const { return world->Find("Sedan Wreck"); }

    VehicleExplosion* explosion = nullptr;
    App::Health* health = nullptr;
    App::Util::FireManager* fire = nullptr;
};

// Sums over the effect's whole hierarchy, so an effect built of several particle systems counts as
// one.
int Emitted(Engine::GameObject* effect) {
    int n = 0;
    for (auto* ps : effect->GetComponentsInChildren<Engine::ParticleSystem>()) n += ps->ParticleCount();
    return n;
}

// `health` is a fraction of the car's maximum, as HurtTo takes it. Smoke and flames are expected
// separately because the large fire replaces the small one instead of joining it.
struct FireCase {
    const char* name;
    float health;
    bool smoke, flames;
};

}  // namespace

class EngineFire : public ::testing::TestWithParam<FireCase> {};

TEST_P(EngineFire, SmokesFromEightyPercentAndBurnsFromThirty) {
    const FireCase& c = GetParam();
    DamagedCar w;
    ASSERT_TRUE(w.explosion && w.health && w.fire);
    // Has to be off beforehand, or the check after the damage would prove nothing.
    ASSERT_FALSE(w.Smoke()->ActiveSelf());
    w.HurtTo(c.health);
    // Leaves time for the effect to switch on and for its first particles to appear.
    w.Run(0.5f);
    EXPECT_EQ(w.Smoke()->ActiveSelf(), c.smoke);
    EXPECT_EQ(w.Flames()->ActiveSelf(), c.flames);
    EXPECT_EQ(w.fire->IsInFire(), c.smoke || c.flames) << "the fire brigade sees what burns";
    if (c.smoke) {
        EXPECT_GT(Emitted(w.Smoke()), 0) << "smoke rises";
    }
    if (c.flames) {
        EXPECT_GT(Emitted(w.Flames()), 0) << "flames show";
    }
    // The report counts burning cars, not effects, so either kind of fire gives one.
    EXPECT_EQ(App::Vehicles::VehicleDamageReport::Build(*w.world)["burning"], (c.smoke || c.flames) ? 1 : 0);
    EXPECT_FALSE(w.explosion->Exploded());
}

// Both limits belong to the worse state: exactly 0.8 already smokes, and exactly 0.3 already burns
// while 0.31 still smokes. 0.85 and 0.02 cover the ends of the range.
INSTANTIATE_TEST_SUITE_P(, EngineFire,
                         ::testing::Values(FireCase{"intact", 0.85f, false, false}, FireCase{"smoking", 0.8f, true, false},
                                           FireCase{"halfGone", 0.5f, true, false},
                                           FireCase{"justAboveLarge", 0.31f, true, false},
                                           FireCase{"large", 0.3f, false, true}, FireCase{"nearlyDead", 0.02f, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Water adds up over separate hits, and the 0.2 s pauses do not reset it: three hits make 1.5 s
// and return false, the fourth reaches 2.0 s and returns true.
TEST(VehicleFireWater, TwoSecondsOfWaterPutItOutUntilTheCarIsHurtAgain) {
    DamagedCar w;
    w.HurtTo(0.5f);
    w.Run(2.0f);
    ASSERT_TRUE(w.fire->IsInFire());
    // Four half-second hits of water: only the last one puts it out.
    for (int hit = 0; hit < 3; ++hit) {
        EXPECT_FALSE(w.fire->CoolDown(0.5f));
        w.Run(0.2f);
    }
    EXPECT_TRUE(w.fire->CoolDown(0.5f));
    EXPECT_FALSE(w.Smoke()->ActiveSelf());
    // Health is still at half, well inside the smoking range, so health alone must not relight the
    // fire; only new damage does.
    w.Run(3.0f);
    EXPECT_FALSE(w.fire->IsInFire()) << "it stays out";
    EXPECT_FALSE(w.Smoke()->ActiveSelf());
    w.health->ApplyDamage(1.0f, 2, nullptr);
    w.Run(0.1f);
    EXPECT_TRUE(w.Smoke()->ActiveSelf()) << "shot again, it burns again";
    EXPECT_TRUE(w.fire->IsInFire());
}

// At a fifth of its health the car has the large fire, so Flames is the effect to watch. The water
// adds up to 1.5 + 0.5 = 2 s, with the shot falling between the two hits.
TEST(VehicleFireWater, ACarShotJustBeforeTheWaterEndsBurnsOn) {
    DamagedCar w;
    w.HurtTo(0.2f);
    w.Run(1.0f);
    w.fire->CoolDown(1.5f);
    w.Run(0.5f);
    w.health->ApplyDamage(1.0f, 2, nullptr);  // half a second before the water's end
    // The hit still reports that the water is complete, yet the recent damage brings the flames
    // back within a tenth of a second. A true result therefore does not promise that the fire
    // stays out.
    ASSERT_TRUE(w.fire->CoolDown(0.5f));
    w.Run(0.1f);
    EXPECT_TRUE(w.Flames()->ActiveSelf());
}

TEST(VehicleExplosionTest, KillsItsDriverAndPassengerAndLeavesABurningWreckFor45Seconds) {
    DamagedCar w(Crew);
    Engine::GameObject* crew = w.world->Find("Crew");
    ASSERT_TRUE(crew);
    crew->GetComponent<App::Vehicles::CarDriver>()->RunDirectlySitting(w.vehicle);
    // The player climbing in as a passenger: attached to the passenger's seat.
    w.player->GetTransform().SetParent(w.vehicle->passengerSitPoint.Get(), false);
    w.Run(0.5f);
    int crewDeaths = 0, playerDeaths = 0;
    // Subscribed before the blow and checked for exactly one, so a second death reported for the
    // same occupant would show as well.
    crew->GetComponent<App::Health>()->OnDie.Subscribe([&] { ++crewDeaths; });
    w.player->GetComponent<App::Health>()->OnDie.Subscribe([&] { ++playerDeaths; });
    // Position and rotation are copied by value because the car no longer exists when the wreck is
    // compared with them.
    const Engine::Vec3 pose = w.car->GetTransform().Position();
    const Engine::Quat rotation = w.car->GetTransform().Rotation();

    w.health->ApplyDamage(10000.0f, 2, nullptr);
    w.Run(0.1f);
    EXPECT_EQ(w.world->Find("Sedan"), nullptr) << "the car is gone";
    Engine::GameObject* wreck = w.Wreck();
    ASSERT_TRUE(wreck);
    EXPECT_LT(glm::distance(wreck->GetTransform().Position(), pose), 0.5f);
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between them, so 0.99 allows about 16 degrees.
    EXPECT_GT(std::abs(glm::dot(wreck->GetTransform().Rotation(), rotation)), 0.99f);
    EXPECT_TRUE(wreck->GetComponent<App::Util::FireManager>()->IsInFire()) << "the wreck burns";
    EXPECT_EQ(crewDeaths, 1);
    EXPECT_EQ(playerDeaths, 1);
    EXPECT_EQ(crew->GetTransform().Parent(), nullptr) << "thrown out, not burned up with the car";
    EXPECT_EQ(w.player->GetTransform().Parent(), nullptr);
    EXPECT_LT(glm::distance(crew->GetTransform().Position(), pose), 4.0f) << "beside its door";
    nlohmann::json report = App::Vehicles::VehicleDamageReport::Build(*w.world);
    // The exploded car and its wreck are counted apart. Burning stays at zero although the wreck's
    // own fire manager is alight, so that figure leaves wrecks out.
    EXPECT_EQ(report["exploded"], 1);
    EXPECT_EQ(report["wrecks"], 1);
    EXPECT_EQ(report["burning"], 0);

    // With the 0.1 s already run, the two checks fall at about 44.1 s and 45.6 s, either side of
    // the 45 s limit.
    w.world->RunSeconds(44.0f, 0.1f);
    ASSERT_TRUE(w.Wreck()) << "still there at 44 s";
    w.world->RunSeconds(1.5f, 0.1f);
    EXPECT_EQ(w.Wreck(), nullptr) << "gone after 45 s";
    EXPECT_EQ(App::Vehicles::VehicleDamageReport::Build(*w.world)["wrecks"], 0);
    EXPECT_EQ(crewDeaths, 1);
}

// Nobody is seated here, so the explosion has to cope with an empty driver's and passenger's
// place. It also starts from Kill instead of from damage.
TEST(VehicleExplosionTest, AnEmptyCarSimplyExplodes) {
    DamagedCar w;
    w.health->Kill(0);
    w.Run(0.1f);
    EXPECT_EQ(w.world->Find("Sedan"), nullptr);
    EXPECT_TRUE(w.Wreck());
}

struct PushCase {
    const char* name;
    bool keepPush;  // the explosion's `Car`
};

class PushedCar : public ::testing::TestWithParam<PushCase> {};

// The same kick and explosion run with `Car` on and off, so any difference in the wreck's speed
// comes from that switch alone.
TEST_P(PushedCar, AKickPushesItAlongThePlayersViewAndTheWreckFliesOnWhenItKeepsThePush) {
    DamagedCar w;
    w.car->GetComponent<App::Vehicles::CarStopper>()->SetEnabled(false);  // rolling free
    w.explosion->Car = GetParam().keepPush;
    // The player looks along +x, across the car.
    w.player->GetTransform().SetRotation(Engine::Math::Euler(0.0f, 90.0f, 0.0f));
    const Engine::Vec3 start = w.car->GetTransform().Position();
    // The receiver is addressed by a string, so renaming the handler would still compile and only
    // fail here.
    w.car->SendMessage("AddForceVehicle", 10000.0f);
    w.Run(0.1f);
    auto* body = w.car->GetComponent<Engine::Rigidbody>();
    EXPECT_GT(body->Velocity().x, 4.0f) << "pushed along the player's view";
    EXPECT_GT(w.car->GetTransform().Position().x, start.x + 0.3f);
    // Read before the kill, since the body goes away with the car.
    const float carSpeed = body->Velocity().x;

    w.health->Kill(0);
    // Kept very short so that friction has little time to slow the wreck before its speed is read.
    w.Run(0.04f);
    Engine::GameObject* wreck = w.Wreck();
    ASSERT_TRUE(wreck);
    const float wreckSpeed = wreck->GetComponent<Engine::Rigidbody>()->Velocity().x;
    // The two ranges cannot overlap: for a car at 5 m/s, a kept push needs more than 13 m/s, a
    // dropped one between 3 and 7.
    if (GetParam().keepPush) {
        EXPECT_GT(wreckSpeed, carSpeed + 8.0f) << "thrown on along the view";
    } else {
        EXPECT_NEAR(wreckSpeed, carSpeed, 2.0f) << "only the car's own speed";
    }

    // A wreck is kicked about too.
    wreck->SendMessage("AddForceVehicle", 10000.0f);
    w.Run(0.04f);
    EXPECT_GT(wreck->GetComponent<Engine::Rigidbody>()->Velocity().x, wreckSpeed + 4.0f);
}

INSTANTIATE_TEST_SUITE_P(, PushedCar, ::testing::Values(PushCase{"keepsThePush", true}, PushCase{"dropsIt", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows the effect through its whole life: switched on by the brake, ended by standing still,
// forced on by hand, and dropped when the brain loses the car.
TEST(SkidEffect, ATrafficCarUnderTheHandbrakeSmokesAndLeavesMarksUntilItStops) {
    DamagedCar w;
    auto* skid = w.car->GetComponent<App::Vehicles::Skid::SkidEffectControl>();
    ASSERT_TRUE(skid);
    ASSERT_EQ(skid->wheelEffects.size(), 4u);
    // Driven by the brain and rolling when its drive brakes hard (which switches the effect on for the brake).
    w.vehicle->aiVehicle->vehicleStatus = App::Vehicles::VehicleStatus::AI;
    // 12 m/s is about 43 km/h, set before the brake so that there is motion to skid from.
    w.car->GetComponent<Engine::Rigidbody>()->SetVelocity(Engine::Vec3(0.0f, 0.0f, 12.0f));
    w.car->GetComponent<App::Vehicles::AICarControl>()->ForceBrake(5.0f);
    // The brake call sets this switch at once, without a frame; `skidActive` is checked only after
    // the world has run.
    EXPECT_TRUE(skid->EffectEnabled());
    w.Run(0.3f);
    EXPECT_TRUE(skid->skidActive);
    int marks = 0, smoke = 0;
    for (auto& fx : skid->wheelEffects) {
        marks += static_cast<int>(fx->skidTrail->Points().size());
        smoke += fx->tyreSmoke->ParticleCount();
    }
    // Summed over four wheels, more than four points means that at least one wheel has two or
    // more, enough for a stretch of trail.
    EXPECT_GT(marks, 4) << "skid marks on the road";
    EXPECT_GT(smoke, 4) << "tyre smoke";
    EXPECT_TRUE(skid->audioSource->IsPlaying());

    // Stopped, the next look ends it; the marks stay behind.
    ASSERT_TRUE(w.RunUntil([&] { return w.vehicle->SpeedKmh() < 0.5f; }, 6.0f));
    // The wait covers the pause until the effect looks at the car again; checking right after the
    // stop could still find it active.
    w.Run(0.6f);
    EXPECT_FALSE(skid->skidActive);
    EXPECT_FALSE(skid->audioSource->IsPlaying());
    EXPECT_FALSE(skid->wheelEffects[0]->skidTrail->IsEmitting());
    EXPECT_FALSE(skid->wheelEffects[0]->skidTrail->Points().empty());

    // No longer the brain's: it forgets both switches and goes quiet.
    skid->SetEffectForced(true);
    w.Run(0.1f);
    // The car is standing still here, so the forced switch alone is enough to start the effect.
    EXPECT_TRUE(skid->skidActive) << "forced on";
    w.vehicle->aiVehicle->vehicleStatus = App::Vehicles::VehicleStatus::Player;
    w.Run(0.1f);
    // Both switches are cleared and the component disables itself, so nothing left from the
    // brain's time acts on the player's car.
    EXPECT_FALSE(skid->EffectForced());
    EXPECT_FALSE(skid->EffectEnabled());
    EXPECT_FALSE(skid->skidActive);
    EXPECT_FALSE(skid->IsEnabled());
}

TEST(SireneControllerTest, ThePoliceLightBarFlashesItsTwoLightsInTurnWhileItRuns) {
    CarWorld w(R"(, {"template": "car_police", "name": "Police", "position": [-4, 0, 0]})");
    w.Run(0.2f);
    auto* siren = w.world->Find("Police")->GetComponentInChildren<App::Vehicles::Sirene::SireneController>(true);
    ASSERT_TRUE(siren);
    Engine::Light* red = siren->light1.Get();
    Engine::Light* blue = siren->light2.Get();
    ASSERT_TRUE(red && blue);
    EXPECT_FALSE(siren->Running());
    EXPECT_FALSE(red->IsEnabled() || blue->IsEnabled()) << "dark until it is turned on";

    siren->Run();
    float redMax = 0.0f, blueMax = 0.0f;
    int swaps = 0;
    // Remembers which light leads, so that the loop counts only changes of lead and not every
    // change in brightness.
    bool redBrighter = red->Intensity() > blue->Intensity();
    for (int i = 0; i < 120; ++i) {
        w.world->RunFrames(1, Frame);
        // The lights cross-fade: what one gains the other loses. When one passes 0.9 of the
        // maximum, the other is therefore below about 0.1 of it.
        EXPECT_NEAR(red->Intensity() + blue->Intensity(), siren->maxLightIntensity, 1e-4f);
        redMax = std::max(redMax, red->Intensity());
        blueMax = std::max(blueMax, blue->Intensity());
        if ((red->Intensity() > blue->Intensity()) != redBrighter) {
            redBrighter = !redBrighter;
            ++swaps;
        }
    }
    EXPECT_TRUE(red->IsEnabled() && blue->IsEnabled());
    EXPECT_GT(redMax, 0.9f * siren->maxLightIntensity);
    EXPECT_GT(blueMax, 0.9f * siren->maxLightIntensity);
    // Four changes of lead in two seconds means one every half second on average.
    EXPECT_GE(swaps, 4) << "two seconds of flashing";
    EXPECT_TRUE(siren->sound->IsPlaying()) << "the siren wails";

    siren->Stop();
    w.Run(0.1f);
    EXPECT_FALSE(siren->Running());
    EXPECT_FALSE(red->IsEnabled() || blue->IsEnabled());
    EXPECT_FALSE(siren->sound->IsPlaying());
}

// The counterpart to the traffic car: the braking comes through the input axis and not from a
// direct brake call, so the path from the player's controls to the wheels is covered too.
TEST(SkidEffect, ThePlayersCarBrakingHardLeavesMarksAndSmoke) {
    CarWorld w;
    w.Run(0.5f);
    w.driver->RunDirectlySitting(w.vehicle);
    w.Run(0.2f);
    // 20 m/s is 72 km/h, given after the driver is seated so the car is already his when it starts
    // to roll.
    w.car->GetComponent<Engine::Rigidbody>()->SetVelocity(Engine::Vec3(0.0f, 0.0f, 20.0f));
    Engine::Input& input = w.world->Slot<Engine::Input>();
    for (int i = 0; i < 30; ++i) {
        // The axis is fed anew for each frame, between begin and end, before the world steps and
        // reads it.
        input.BeginFrame();
        input.SetAxis("Vertical", -1.0f);
        input.EndFrame();
        w.world->RunFrames(1, Frame);
    }
    // Gathered from the wheels themselves, without going through the skid control that the traffic
    // test uses.
    size_t marks = 0;
    int smoke = 0;
    for (auto* fx : w.car->GetComponentsInChildren<Engine::WheelEffects>()) {
        marks += fx->skidTrail->Points().size();
        smoke += fx->tyreSmoke->ParticleCount();
    }
    EXPECT_GT(marks, 8u);
    EXPECT_GT(smoke, 4);
}

// Two breakable items work together: the static one on the bin notices the car and hides the whole
// look, and the one on the hidden child stands for the loose pieces.
TEST(BreakableItemTest, AStaticPropSwapsToItsLoosePiecesAsSoonAsACarTouchesIt) {
    // A litter bin 6 m ahead of the sedan: its own look and post, a trigger around it, and its loose pieces.
    CarWorld w(R"(, {"name": "Bin", "position": [3, 0, 6], "components": [
        {"type": "MeshRenderer", "mesh": "cylinder"}, {"type": "CapsuleCollider", "center": [0, 0.5, 0], "radius": 0.3,
         "height": 1}, {"type": "BoxCollider", "isTrigger": true, "center": [0, 0.5, 0], "size": [1.2, 1, 1.2]},
        {"type": "BreakableItem", "staticObject": true, "DynamicObject": "Pieces"}],
        "children": [{"name": "Pieces", "active": false, "position": [0, 0.5, 0], "components": [
            {"type": "Rigidbody", "mass": 20, "isKinematic": true}, {"type": "BoxCollider", "size": [0.5, 0.8, 0.5]},
            {"type": "BreakableItem"}]}]})");
    w.Run(0.3f);
    Engine::GameObject* bin = w.world->Find("Bin");
    auto* item = bin->GetComponent<App::Vehicles::BreakableItem>();
    Engine::GameObject* pieces = item->DynamicObject.Get();
    ASSERT_TRUE(pieces);
    w.car->GetComponent<App::Vehicles::CarStopper>()->SetEnabled(false);
    w.car->GetComponent<Engine::Rigidbody>()->SetVelocity(Engine::Vec3(0.0f, 0.0f, 1.5f));  // a slow roll
    // At 1.5 m/s five seconds cover at most 7.5 m. The trigger reaches 0.6 m out from the bin, so
    // its near face is about 5.4 m ahead and there is time to get there.
    ASSERT_TRUE(w.RunUntil([&] { return item->broken; }, 5.0f));
    EXPECT_TRUE(pieces->ActiveSelf()) << "the loose pieces show";
    EXPECT_FALSE(bin->GetComponent<Engine::MeshRenderer>()->IsEnabled()) << "the whole bin is gone";
    // The post's collider has to go with the look, or the car would run into something no longer
    // visible.
    EXPECT_FALSE(bin->GetComponent<Engine::CapsuleCollider>()->IsEnabled());
    auto* loose = pieces->GetComponent<Engine::Rigidbody>();
    // The pieces start kinematic in the scene, so this shows that the break released them to
    // physics.
    EXPECT_FALSE(loose->IsKinematic()) << "pushed loose";
    EXPECT_TRUE(pieces->GetComponent<App::Vehicles::BreakableItem>()->broken);
    // Both items are marked broken, but the report counts the prop once.
    EXPECT_EQ(App::Vehicles::VehicleDamageReport::Build(*w.world)["itemsBroken"], 1) << "the bin, with its pieces";
    // A Ref turns false once its object is destroyed; the plain `pieces` pointer could not be
    // tested after that.
    Engine::Ref<Engine::GameObject> gone(pieces);
    w.world->RunSeconds(8.2f, 0.05f);
    EXPECT_FALSE(gone) << "the pieces are taken away 8 s later";
}
