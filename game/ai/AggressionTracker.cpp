/*
 * Remembers when the character was last harmed, by kind of harm, and reports the matching crimes
 * to the crime manager. Awake subscribes to the health and to three vehicle drivers; their events
 * stamp the time fields and mark the crimes. AITransitions reads two of the stamps directly, and
 * the query methods compare them with an interval. A stamp of -1 means never, and ResetStates puts
 * all of them back to it.
 */
#include "game/ai/AggressionTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/ai/CrimeManager.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/DamageTypes.h"
#include "game/core/Health.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/vehicles/BicycleDriver.h"
#include "game/vehicles/BikeDriver.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/VehicleComponents.h"

namespace App::AI {

namespace {
// The aggressor is a vehicle that the player drives (an empty car rolling downhill is nobody's crime).
bool DrivenByPlayer(const Engine::GameObject* agressor) {
    // No aggressor, an aggressor that is not a vehicle and an empty driver's seat all end in
    // false.
    const Vehicles::VehicleComponents* vehicle = agressor ? agressor->GetComponent<Vehicles::VehicleComponents>() : nullptr;
    const Engine::Transform* driver = vehicle ? vehicle->driver.Get() : nullptr;
    return driver && driver->GetGameObject().CompareTag(Tags::Player);
}
}  // namespace

void AggressionTracker::Awake() {
    crimeManager.Reset(ServiceLocator::Get<CrimeManager>());
    Engine::Transform* root = ComponentsRoot();
    if (!root) return;
    const Engine::GameObject& character = root->GetGameObject();
    health.Reset(GetComponentSafe<Health>(character));
    bikeDriver.Reset(GetComponentSafe<Vehicles::BikeDriver>(character));
    carDriver.Reset(GetComponentSafe<Vehicles::CarDriver>(character));
    bicycleDriver.Reset(GetComponentSafe<Vehicles::BicycleDriver>(character));
    const auto drivers = Drivers();
    // The index ties a driver to its token, and the handler captures it instead of a pointer, so
    // the driver is looked up afresh when the event comes.
    for (size_t i = 0; i < drivers.size(); ++i)
        if (drivers[i])
            kickedOutTokens[i] = drivers[i]->OnKickedOutOffVehicle.Subscribe(this, [this, i] {
                // Only the player taking the vehicle is held against it; a crash or a blast throws riders off too.
                const auto now = Drivers();
                if (now[i] && now[i]->kickedOutByPlayer) OnKickedOutOffVehicle();
            });
    if (Health* h = health.Get()) {
        damageToken = h->OnDamage.Subscribe(this, [this](float damage, int type, Engine::GameObject* agressor) {
            OnDamage(damage, type, agressor);
        });
        dieToken = h->OnDie.Subscribe(this, [this] { OnDie(); });
    }
}

// Awake, its handlers and OnDestroy all index this array, so the order must stay the same for
// tokens to match their drivers.
std::array<Vehicles::AbstractVehicleDriver*, 3> AggressionTracker::Drivers() const {
    return {bikeDriver.Get(), carDriver.Get(), bicycleDriver.Get()};
}

void AggressionTracker::OnDestroy() {
    if (Health* h = health.Get()) {
        h->OnDamage.Unsubscribe(damageToken);
        h->OnDie.Unsubscribe(dieToken);
    }
    const auto drivers = Drivers();
    for (size_t i = 0; i < drivers.size(); ++i)
        if (drivers[i]) drivers[i]->OnKickedOutOffVehicle.Unsubscribe(kickedOutTokens[i]);
}

float AggressionTracker::Now() const { return GetWorld().GetTime().FrameTime(); }

void AggressionTracker::Mark(CrimeType type) {
    if (CrimeManager* crime = crimeManager.Get()) crime->MarkCrime(type);
}

// Each kind that counts also moves the general stamp, so AttackedRecently answers for all of them,
// while the particular stamps tell them apart.
void AggressionTracker::OnDamage(float /*damage*/, int damageType, Engine::GameObject* agressor) {
    const float now = Now();
    switch (damageType) {
        // Punches, shots and the laser count against the player whoever dealt them, an officer's stray round too.
        case DamageTypes::Punch:
            lastAgressionTime = lastPunchTime = now;
            Mark(CrimeType::PunchPerson);
            break;
        case DamageTypes::Shot:
        case DamageTypes::Laser:
            lastAgressionTime = lastShotTime = now;
            Mark(CrimeType::ShotPerson);
            break;
        case DamageTypes::HitByVehicle:
            // Leaves before any stamp or crime, so a vehicle without the player at the wheel
            // changes nothing.
            if (!DrivenByPlayer(agressor)) break;
            lastAgressionTime = lastVehicleHitTime = now;
            Mark(CrimeType::HitPersonByVehicle);
            break;
        case DamageTypes::Burn:
            // Burning moves only the general stamp, and only when the player is the aggressor; it
            // has no stamp of its own and marks no crime here.
            if (agressor && agressor->CompareTag(Tags::Player)) lastAgressionTime = now;
            break;
        default: break;
    }
}

void AggressionTracker::OnDie() { Mark(Ganster ? CrimeType::KillPersonGanster : CrimeType::KillPerson); }

// Reached only through the handler in Awake, which has already checked that the player took the
// vehicle.
void AggressionTracker::OnKickedOutOffVehicle() {
    lastAgressionTime = lastKickedOutOffVehicleTime = Now();
    Mark(CrimeType::StealVehicle);
}

// The -1 test is needed early on: at time 5 with an interval of 10 the window starts at -5, and -1
// would count as recent. At time 50 it starts at 40, so a stamp of 41 counts and one of 40 does
// not.
bool AggressionTracker::Recently(float time, float interval) const {
    return time != -1.0f && Now() - interval < time;
}

bool AggressionTracker::AttackedRecently(float interval) const { return Recently(lastAgressionTime, interval); }
bool AggressionTracker::ShotRecently(float interval) const { return Recently(lastShotTime, interval); }
bool AggressionTracker::PunchedRecently(float interval) const { return Recently(lastPunchTime, interval); }
bool AggressionTracker::HitByVehicleRecently(float interval) const { return Recently(lastVehicleHitTime, interval); }
bool AggressionTracker::KickedOutOffVehicleRecently(float interval) const {
    return Recently(lastKickedOutOffVehicleTime, interval);
}

// Without this a recycled character could flee or fight over something done to it before it was
// recycled.
void AggressionTracker::ResetStates() {
    lastAgressionTime = lastShotTime = lastPunchTime = lastVehicleHitTime = lastKickedOutOffVehicleTime = -1.0f;
}

}  // namespace App::AI
