/*
 * Fills the scene with people up to a cap, one attempt per check. An attempt runs in a fixed
 * order: find a spot, draw the kind, take a person from that pool, draw the ride, place the person
 * on foot, then seat it if a ride was drawn. humanCount links the two timers of Update: spawning
 * raises it at once, and the slower recount replaces it with what the scene really holds. The
 * position search is shared with callers outside this class, so it sets up the quality values
 * itself when needed.
 */
#include "game/spawn/HumanSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/FreeWalkAIModule.h"
#include "game/ai/NavAreas.h"
#include "game/ai/NavmeshWalker.h"
#include "game/ai/StreetVehicleAIModule.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/QualitySetting.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/core/TemplatesContainer.h"
#include "game/spawn/Despawner.h"
#include "game/spawn/EnemyPooler.h"
#include "game/spawn/Resetor.h"
#include "game/spawn/SpawnReport.h"
#include "game/vehicles/BicycleDriver.h"
#include "game/vehicles/GyroboardDriver.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/bicycle/StreetVehicleModesHelper.h"

namespace App::Spawn {

namespace {
// A person is put down a little above the mesh, which lies on the ground's surface, and settles onto it.
constexpr float AboveMesh = 0.05f;
}  // namespace

// Level 2, and whatever other value is not 0 or 1, takes the largest row.
HumanSpawner::QualityRow HumanSpawner::ForQuality(int quality) {
    switch (quality) {
        case 0: return {25, 4};
        case 1: return {40, 7};
        default: return {50, 10};
    }
}

// The comparison is strict: a draw of 16.9 gives an officer, 17.0 a civilian.
EnemyType HumanSpawner::KindFor(float draw) { return draw < PoliceChance ? EnemyType::Police : EnemyType::Civil; }

// Both limits are inclusive and tested in rising order: 0 to 24 is a bicycle, 25 to 49 a
// gyroboard, 50 and above walking, so a quarter of the draws goes to each ride.
HumanSpawner::Ride HumanSpawner::RideFor(int draw) {
    if (draw <= BicycleUpTo) return Ride::Bicycle;
    if (draw <= RidingUpTo) return Ride::Gyroboard;
    return Ride::Walk;
}

void HumanSpawner::Awake() {
    Initialize();
    SpawnReport::Add(GetWorld());
}

// Called from Awake and from TryFindPosition, whichever comes first. The flag lets it run once, so
// values written to maxDistance or maxHumanCount afterwards are not overwritten by the quality
// row.
void HumanSpawner::Initialize() {
    if (initialized) return;
    initialized = true;
    enemyPooler.Reset(ServiceLocator::Get<EnemyPooler>());
    if (TemplatesContainer* templates = ServiceLocator::Get<TemplatesContainer>()) vehicleCatalogue = templates->vehicleCatalogue;
    optimalNum = QualitySetting::Get();
    const QualityRow row = ForQuality(optimalNum);
    maxDistance = row.maxDistance;
    maxHumanCount = row.maxHumanCount;
}

void HumanSpawner::Start() {
    checkTimer.FakeDone(CheckInterval);
    humanCountTimer.Run(HumanCountInterval);
}

void HumanSpawner::Update() {
    if (checkTimer.Done()) {
        checkTimer.Run(CheckInterval);
        // One attempt per check at most, so ten places need at least nine intervals, 3.6 s, to
        // fill.
        if (humanCount < maxHumanCount) TrySpawn();
    }
    if (humanCountTimer.Done()) {
        humanCountTimer.Run(HumanCountInterval);
        Recount();
    }
}

void HumanSpawner::TrySpawn() {
    Engine::Vec3 at(0.0f);
    // The spot is sought before a person is popped; a failed search then leaves the pools
    // untouched, with nobody to put back.
    if (!TryFindPosition(at, nullptr, AI::NavAreas::WalkableMask, 0.0f, true, false)) return;
    Engine::Random& random = GetWorld().GetRandom();
    const EnemyType kind = KindFor(random.Range(0.0f, 100.0f));
    EnemyPooler* pools = enemyPooler.Get();
    Resetor* person = pools ? pools->Pop(kind) : nullptr;
    if (!person) return;
    // Counted at once, because the next recount may be several checks away and the cap must hold
    // until then.
    ++humanCount;
    ++spawned;
    if (kind == EnemyType::Police) ++spawnedPolice;
    const Ride ride = RideFor(random.Range(0, 100));
    // Place switches the person's own agent and wandering on, and SeatRider switches them off
    // again for a ride. In the reverse order a seated rider would be left with both running.
    Place(*person, at);
    if (ride != Ride::Walk) SeatRider(*person, at, ride);
}

Engine::GameObject* HumanSpawner::SeatRider(Resetor& person, const Engine::Vec3& at, Ride ride) {
    const VehicleCatalogue* catalogue = vehicleCatalogue.Get();
    const std::vector<Engine::TemplateRef>* list =
        catalogue ? (ride == Ride::Bicycle ? &catalogue->bicycles : &catalogue->gyroboards) : nullptr;
    // Without a street vehicle of the kind the person walks.
    if (!list || list->empty()) return nullptr;
    Engine::World& world = GetWorld();
    const Engine::TemplateRef& kind =
        (*list)[static_cast<size_t>(world.GetRandom().Range(0, static_cast<int>(list->size())))];
    Engine::GameObject* vehicle = world.GetOrAddSystem<Engine::AssetDatabase>().Instantiate(
        world, kind, at + Engine::Vec3(0.0f, AboveMesh, 0.0f), Engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* hub = vehicle ? vehicle->GetComponent<Vehicles::VehicleComponents>() : nullptr;
    // Nothing on the person has changed up to here, so it goes on walking as Place left it.
    if (!hub) return vehicle;
    vehicle->AddComponent<Despawner>()->vehicle = true;

    // The vehicle's own agent moves it now; the rider's would pull against it.
    Engine::GameObject& body = person.GetGameObject();
    if (auto* wander = body.GetComponentInChildren<AI::FreeWalkAIModule>(true)) wander->SetEnabled(false);
    if (auto* agent = body.GetComponent<Engine::NavMeshAgent>()) agent->SetEnabled(false);
    if (auto* modes = hub->streetVehicleModesHelper.Get()) modes->SetAIState();
    if (auto* riding = body.GetComponentInChildren<AI::StreetVehicleAIModule>(true)) {
        // The module gets its vehicle before it is enabled, so it does not start without one.
        riding->myVehicle.Reset(hub);
        riding->SetEnabled(true);
    }
    Vehicles::AbstractVehicleDriver* seat = nullptr;
    if (ride == Ride::Bicycle) seat = body.GetComponent<Vehicles::BicycleDriver>();
    else seat = body.GetComponent<Vehicles::GyroboardDriver>();
    if (seat) seat->RunDirectlySitting(hub);
    ++spawnedRiders;
    return vehicle;
}

void HumanSpawner::Place(Resetor& person, const Engine::Vec3& at) {
    Engine::GameObject& body = person.GetGameObject();
    const Engine::Vec3 spot = at + Engine::Vec3(0.0f, AboveMesh, 0.0f);
    const Engine::Quat upright(1.0f, 0.0f, 0.0f, 0.0f);
    body.GetTransform().SetPositionAndRotation(spot, upright);
    // The body gets the same pose as the transform, and a zero velocity so that motion from its
    // previous use does not carry over.
    if (auto* rigidbody = body.GetComponent<Engine::Rigidbody>()) {
        rigidbody->SetPosition(spot);
        rigidbody->SetRotation(upright);
        rigidbody->SetVelocity(Engine::Vec3(0.0f));
    }
    // Taken out of the pool it woke where it was put away: the agent starts again from here.
    if (auto* agent = body.GetComponent<Engine::NavMeshAgent>()) {
        // An agent already running is moved to the new spot; a disabled one, as SeatRider leaves
        // it, is enabled only now that the body stands there.
        if (agent->IsEnabled()) agent->Warp(spot);
        else agent->SetEnabled(true);
    }
    if (auto* walker = body.GetComponentInChildren<AI::NavmeshWalker>(true))
        walker->hrac.Reset(CurrentPlayerCharacter());
    if (auto* wander = body.GetComponentInChildren<AI::FreeWalkAIModule>(true)) wander->SetEnabled(true);
}

// Counts a tagged person that is its own root, or whose root is a bicycle or gyroboard. One under
// some other root, such as a spare person below its pool, is left out.
void HumanSpawner::Recount() {
    int count = 0;
    for (Engine::GameObject* person : GetWorld().FindGameObjectsWithTag(Tags::Enemy)) {
        const Engine::Transform& root = *person->GetTransform().Root();
        const Engine::GameObject& top = root.GetGameObject();
        if (&top == person || top.CompareTag(Tags::Bicycle) || top.CompareTag(Tags::Gyroboard)) ++count;
    }
    humanCount = count;
}

// The radius includes the extra, and so does the inner limit: with maxDistance 50 and no extra the
// limit is 35 m, with an extra of 10 it is 0.7 * 60 = 42 m. Without a navigation system, or with
// neither an origin nor a player, it returns false before sampling.
bool HumanSpawner::TryFindPosition(Engine::Vec3& position, const Engine::Transform* origin, int layerMask,
                                   float maxDistanceExtra, bool useMinimalDistance, bool skipCollisionTest) {
    Initialize();
    position = Engine::Vec3(0.0f);
    auto* nav = GetWorld().GetSystem<Engine::NavigationSystem>();
    if (!nav) return false;
    if (!origin)
        if (Engine::GameObject* player = CurrentPlayerCharacter()) origin = &player->GetTransform();
    if (!origin) return false;
    const Engine::Vec3 centre = origin->Position();
    const float radius = static_cast<float>(maxDistance) + maxDistanceExtra;
    Engine::Random& random = GetWorld().GetRandom();
    for (int i = 0; i < MaxSamplingCount; ++i) {
        const Engine::Vec3 sample = centre + radius * random.InsideUnitSphere();
        Engine::NavMeshHit hit;
        if (!nav->SamplePosition(sample, radius, layerMask, hit)) continue;
        // Measured from the point on the mesh, not from the sample, since the projection can bring
        // it nearer to the centre.
        if (useMinimalDistance && Engine::Math::Distance(hit.position, centre) < MinimalDistanceShare * radius) continue;
        // The physics query comes last, so it is spent only on points that passed the distance
        // test.
        if (!skipCollisionTest && Crowded(hit.position)) continue;
        position = hit.position;
        return true;
    }
    return false;
}

// Looks at the tag of the object that carries each collider, not at its parents. Without a physics
// world no point counts as crowded.
bool HumanSpawner::Crowded(const Engine::Vec3& point) const {
    auto* physics = GetWorld().GetSystem<Engine::PhysicsWorld>();
    if (!physics) return false;
    for (Engine::Collider* c : physics->OverlapSphere(point, CollisionTestRadius)) {
        const Engine::GameObject& go = c->GetGameObject();
        if (go.CompareTag(Tags::Enemy) || go.CompareTag(Tags::Vehicle)) return true;
    }
    return false;
}

}  // namespace App::Spawn
