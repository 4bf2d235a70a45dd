/*
 * Turns the vehicle's health into engine fires and, at death, into a wreck. Each Update first
 * picks which fire shows, then calls Explode once the health reports dead. CoolDownFire and
 * UpdateEngineFire share fireCooledAt, where a negative value means no water is holding the fire
 * back. AddForceVehicle leaves a flag that Explode reads later to throw the wreck. Explode empties
 * both seats before anything else, because characters still parented to the vehicle would be
 * destroyed with it.
 */
#include "game/vehicles/damage/VehicleExplosion.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/Health.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/levels/QuestsManager.h"
#include "game/player/PlayerModel.h"
#include "game/vehicles/AbstractVehicleDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/damage/VehicleDamageReport.h"
#include "game/vehicles/damage/VehicleDamageTally.h"

namespace App::Vehicles {

namespace {
// Compares the state first, so SetActive runs just on a change even though Update asks every
// frame. A fire that is not assigned is skipped.
void Show(Engine::GameObject* fire, bool on) {
    if (fire && fire->ActiveSelf() != on) fire->SetActive(on);
}

void KillCharacter(Engine::GameObject& person) {
    if (Health* health = person.GetComponent<Health>()) health->Kill(0);
}

// The driver component by which `person` is bound to `vehicle`: the one that rides it, else the one of its kind.
AbstractVehicleDriver* DriverFor(Engine::GameObject& person, const VehicleComponents& vehicle) {
    AbstractVehicleDriver* ofKind = nullptr;
    for (AbstractVehicleDriver* d : person.GetComponents<AbstractVehicleDriver>()) {
        // Returning here beats a same-kind component found earlier in the list, so component order
        // does not matter for a running driver.
        if (d->running && d->Vehicle() == &vehicle) return d;
        if (!ofKind && d->GetVehicleType() == vehicle.type) ofKind = d;
    }
    return ofKind;
}
}  // namespace

// Without a Health neither the fires nor the explosion in Update happen, but a direct call to
// Explode still works.
void VehicleExplosion::Awake() {
    health.Reset(GetComponentSafe<Health>(*this));
    vehicleComponents.Reset(GetComponent<VehicleComponents>());
    VehicleDamageReport::Add(GetWorld());
}

Engine::Transform* VehicleExplosion::Player() {
    // The character may have been exchanged since the last push: ask the model each time.
    if (const auto model = ServiceLocator::GetPlayerModel())
        if (Engine::Transform* root = model->RootTransform.Get()) player.Reset(root);
    // When the model or its root is missing, the reference stored by an earlier call answers, so
    // callers must still check for null.
    return player.Get();
}

void VehicleExplosion::Update() {
    UpdateEngineFire();
    if (Health* h = health.Get(); h && h->Dead()) Explode();
}

void VehicleExplosion::UpdateEngineFire() {
    initialized = true;
    Health* h = health.Get();
    if (!h) return;
    const float left = h->GetCurrentHealth();
    bool small = false, large = false;
    // Both flags start false, so the two empty branches put both fires out. The comparisons are
    // strict: exactly 0.8 already burns small, 0.31 is still small, and exactly 0.3 burns large.
    // For water at t = 10 s and a frame at t = 14 s, the window asked for is 14 - 10 + 1 = 5 s, so
    // it keeps starting at t = 9 s however much time passes.
    if (left > SmallFireBelow) {
    } else if (fireCooledAt >= 0.0f &&
               !h->AttackedRecently(GetWorld().GetTime().FrameTime() - fireCooledAt + CoolDownGrace)) {
    } else {
        small = left > LargeFireFrom;
        large = !small;
        // Burning again drops the water mark, so the fire no longer depends on recent hurt and
        // stays until the next CoolDownFire or a recovery above the limit.
        fireCooledAt = -1.0f;
    }
    Show(engineFire1.Get(), small);
    Show(engineFire2.Get(), large);
}

bool VehicleExplosion::IsInFire() {
    // Asked before the first Update, the fire objects may not match the health yet, so they are
    // set once here.
    if (!initialized) UpdateEngineFire();
    const Engine::GameObject* small = engineFire1.Get();
    const Engine::GameObject* large = engineFire2.Get();
    return (small && small->ActiveSelf()) || (large && large->ActiveSelf());
}

void VehicleExplosion::CoolDownFire() {
    // Repeated calls move the mark forward, and with it the start of the window in which hurt
    // relights the fire.
    fireCooledAt = GetWorld().GetTime().FrameTime();
    Show(engineFire1.Get(), false);
    Show(engineFire2.Get(), false);
}

void VehicleExplosion::AddForceVehicle(float power) {
    // Set before the checks below, so the push is remembered for the wreck even when there is no
    // player or body to apply it to.
    AddForceVehicleBool = true;
    Engine::Transform* hero = Player();
    Engine::Rigidbody* body = GetComponent<Engine::Rigidbody>();
    if (!hero || !body) return;
    body->WakeUp();
    body->AddForce(hero->Forward() * power, Engine::ForceMode::Impulse);
}

void VehicleExplosion::KillAttached(Engine::Transform* seat) {
    if (!seat) return;
    const std::vector<Engine::Transform*> children = seat->Children();  // the loop unparents
    for (Engine::Transform* child : children) {
        Engine::GameObject& person = child->GetGameObject();
        // Other children of the seat, such as props, stay where they are.
        if (!person.CompareTag(Tags::Player) && !person.CompareTag(Tags::Enemy)) continue;
        const VehicleComponents* vehicle = vehicleComponents.Get();
        // The driver component handles its own exit first. The parent check after it detaches a
        // person whose handler left them on the seat, or who has no matching driver component.
        if (AbstractVehicleDriver* driver = vehicle ? DriverFor(person, *vehicle) : nullptr)
            driver->HandleKickOutOffVehicle(true);
        // Bound or not, nobody burns up with the vehicle.
        if (child->Parent() == seat) child->SetParent(nullptr, true);
        KillCharacter(person);
        return;
    }
}

void VehicleExplosion::KickOffDriver() {
    VehicleComponents* vehicle = vehicleComponents.Get();
    if (!vehicle) return;
    // The registered driver goes first; the sweep of the seat then catches a character who hangs
    // on it without being registered. If the first step already took the driver off the seat, the
    // sweep does not find them again.
    if (AbstractVehicleDriver* driver = vehicle->KickOffCurrentDriver(true)) KillCharacter(driver->GetGameObject());
    KillAttached(vehicle->sitPoint.Get());
}

void VehicleExplosion::KickOffPassenger() {
    VehicleComponents* vehicle = vehicleComponents.Get();
    if (!vehicle) return;
    if (AbstractVehicleDriver* passenger = vehicle->KickOffPassenger(true))
        KillCharacter(passenger->GetGameObject());
    KillAttached(vehicle->passengerSitPoint.Get());
}

void VehicleExplosion::Explode() {
    if (exploded) return;
    // Set before any side effect, so a second call, whether from a kill below or from a later
    // Update, returns at once.
    exploded = true;
    KickOffDriver();
    KickOffPassenger();

    Engine::World& world = GetWorld();
    Engine::Transform& self = GetTransform();
    // Just the position can come from wreckPosition; the rotation is the vehicle's own in both
    // cases.
    const Engine::Vec3 at = wreckPosition ? wreckPosition->Position() : self.Position();
    if (burnedVehicleTemplate) {
        Engine::GameObject* wreck =
            world.GetOrAddSystem<Engine::AssetDatabase>().Instantiate(world, burnedVehicleTemplate, at, self.Rotation());
        burnedVehicle.Reset(wreck);
        Engine::Rigidbody* wreckBody = wreck ? wreck->GetComponent<Engine::Rigidbody>() : nullptr;
        if (wreckBody) {
            if (const Engine::Rigidbody* body = GetComponent<Engine::Rigidbody>()) {
                // The velocities are copied before the throw below, so its impulse adds to the
                // motion instead of being overwritten.
                wreckBody->SetVelocity(body->Velocity());
                wreckBody->SetAngularVelocity(body->AngularVelocity());
            }
            // The push may have come long before the blast, since this class does not clear the
            // flag. The direction is the player's view now, not at the time of the push.
            if (AddForceVehicleBool && Car)
                if (Engine::Transform* hero = Player())
                    wreckBody->AddForce(hero->Forward() * WreckPush, Engine::ForceMode::Impulse);
        }
    }
    if (GetGameObject().CompareTag(Tags::Vehicle))
        if (Levels::QuestsManager* quests = ServiceLocator::Get<Levels::QuestsManager>(false)) quests->pridateVehicle();
    ++VehicleDamageTally::Of(world).exploded;
    world.Destroy(&GetGameObject());
}

}  // namespace App::Vehicles
