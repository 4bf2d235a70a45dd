/*
 * Keeps street traffic around the player up to a cap set by the quality level. Update runs two
 * timers: one calls TrySpawn, which draws a kind, checks template, cap and driver, looks for a
 * free node and builds the vehicle there; the other calls Recount, which rebuilds the counts from
 * the scene. InstantiateVehicle places the vehicle in its lane and passes it to Crew for a pooled
 * driver. SpawnCarInFire is a separate entry that shares the node check and the placing but takes
 * no driver. Awake must come first, as it fetches the catalogue, nodes and pools the rest relies
 * on.
 */
#include "game/spawn/VehicleSpawner.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/ai/AIScanner.h"
#include "game/ai/FreeWalkAIModule.h"
#include "game/ai/NavmeshWalker.h"
#include "game/ai/PoliceAIModule.h"
#include "game/ai/PoliceCarAI.h"
#include "game/ai/RescuerAIModule.h"
#include "game/core/Health.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/QualitySetting.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/core/TemplatesContainer.h"
#include "game/spawn/Despawner.h"
#include "game/spawn/EnemyPooler.h"
#include "game/spawn/Resetor.h"
#include "game/spawn/SpawnReport.h"
#include "game/vehicles/BikeDriver.h"
#include "game/vehicles/CarDriver.h"
#include "game/vehicles/TrafficNodes.h"
#include "game/vehicles/VehicleComponents.h"
#include "game/vehicles/traffic/AIVehicle.h"
#include "game/vehicles/traffic/Node.h"
#include "game/vehicles/traffic/NodeConnector.h"

namespace App::Spawn {

namespace {
// Who stands near a node keeps the traffic off it.
constexpr const char* NodeBlockers[] = {Tags::Enemy,  Tags::Vehicle,         Tags::VehicleCollider,
                                        Tags::Player, Tags::BicycleCollider, Tags::GyroboardCollider};

// The pointer leads into the catalogue itself, so it must not outlive it. Both motorbike kinds
// share one list.
const std::vector<Engine::TemplateRef>* ListOf(const VehicleCatalogue& catalogue, VehicleSpawnKind kind) {
    switch (kind) {
        case VehicleSpawnKind::NormalCar: return &catalogue.templates;
        case VehicleSpawnKind::SuperSport: return &catalogue.superSportTemplates;
        case VehicleSpawnKind::Police: return &catalogue.policeTemplates;
        case VehicleSpawnKind::Taxi: return &catalogue.taxiTemplates;
        case VehicleSpawnKind::Rescuer: return &catalogue.ambulanceTemplates;
        case VehicleSpawnKind::Firetruck: return &catalogue.firetruckTemplates;
        case VehicleSpawnKind::Bike:
        case VehicleSpawnKind::PoliceBike: return &catalogue.bikeTemplates;
    }
    return &catalogue.templates;
}

// The car that stands in for a motorbike until there are motorbikes.
VehicleSpawnKind StandIn(VehicleSpawnKind kind) {
    if (kind == VehicleSpawnKind::Bike) return VehicleSpawnKind::NormalCar;
    if (kind == VehicleSpawnKind::PoliceBike) return VehicleSpawnKind::Police;
    return kind;
}

// Degrees about the vertical axis, measured from +z towards +x: (0, 0, 1) gives 0 and (1, 0, 0)
// gives 90. The length of the direction doesn't matter.
float Yaw(const Engine::Vec3& direction) { return std::atan2(direction.x, direction.z) * Engine::Math::Rad2Deg; }
}  // namespace

VehicleSpawner::QualityRow VehicleSpawner::ForQuality(int quality) {
    switch (quality) {
        case 0: return {50, 4, 1};
        case 1: return {80, 7, 2};
        // Any level other than 0 or 1 gets this row, the largest.
        default: return {110, 18, 3};
    }
}

void VehicleSpawner::Awake() {
    if (TemplatesContainer* templates = ServiceLocator::Get<TemplatesContainer>()) vehicleCatalogue = templates->vehicleCatalogue;
    trafficNodes.Reset(ServiceLocator::Get<Vehicles::TrafficNodes>());
    enemyPooler.Reset(ServiceLocator::Get<EnemyPooler>());
    optimalNum = QualitySetting::Get();
    const QualityRow row = ForQuality(optimalNum);
    maxDistance = row.maxDistance;
    maxVehicleCount = row.maxVehicleCount;
    maxBikeCount = row.maxBikeCount;
    SpawnReport::Add(GetWorld());
}

void VehicleSpawner::Start() {
    checkTimer.FakeDone(CheckInterval);
    vehicleCountTimer.Run(VehicleCountInterval);
}

void VehicleSpawner::Update() {
    if (checkTimer.Done()) {
        checkTimer.Run(CheckInterval);
        TrySpawn();
    }
    if (vehicleCountTimer.Done()) {
        vehicleCountTimer.Run(VehicleCountInterval);
        // Spawning only raises the counts between recounts; this brings them back in line with
        // what is still in the scene.
        Recount();
    }
}

// Asked before a vehicle is built, so that traffic isn't put out when the pool has nobody to drive
// it. With no pools at all the answer is no, and TrySpawn puts out nothing.
bool VehicleSpawner::HasDriverFor(VehicleSpawnKind kind) const {
    const EnemyPooler* pools = enemyPooler.Get();
    if (!pools) return false;
    switch (VehicleSpawnKinds::DriverPool(kind)) {
        case EnemyType::Police: return pools->HasPolices();
        case EnemyType::Rescuer: return pools->HasRescuers();
        case EnemyType::Civil: return pools->HasCiviles();
    }
    return false;
}

Engine::TemplateRef VehicleSpawner::TemplateFor(VehicleSpawnKind kind) {
    const VehicleCatalogue* catalogue = vehicleCatalogue.Get();
    if (!catalogue) return {};
    const std::vector<Engine::TemplateRef>* list = ListOf(*catalogue, kind);
    // An empty motorbike list falls back to the cars of StandIn. Other kinds stand in for
    // themselves, so for them an empty list stays empty and the result is an empty reference,
    // which TrySpawn rejects.
    if (list->empty()) list = ListOf(*catalogue, StandIn(kind));
    if (list->empty()) return {};
    // Indexing relies on the integer Range leaving out its upper bound.
    return (*list)[static_cast<size_t>(GetWorld().GetRandom().Range(0, static_cast<int>(list->size())))];
}

void VehicleSpawner::TrySpawn() {
    Engine::Random& random = GetWorld().GetRandom();
    // At the motorbike cap the draw ends at 140, where the last car kind ends. The cars keep their
    // weights relative to each other, so a normal car rises from 60 in 180 to 60 in 140.
    const float range = bikeCount < maxBikeCount ? VehicleSpawnKinds::AllWeights : VehicleSpawnKinds::CarWeights;
    const VehicleSpawnKind kind = VehicleSpawnKinds::ForDraw(random.Range(0.0f, range));
    const Engine::TemplateRef vehicleTemplate = TemplateFor(kind);
    // These tests come before the node search, which runs physics queries. A kind that fails is
    // not redrawn; the next check draws afresh.
    if (!vehicleTemplate || vehicleCount >= maxVehicleCount || !HasDriverFor(kind)) return;
    Vehicles::Node* node = nullptr;
    Engine::RaycastHit hit;
    if (!TryFindPosition(node, hit)) return;
    Engine::GameObject* vehicle = InstantiateVehicle(vehicleTemplate, VehicleSpawnKinds::SpawnType(kind), *node, hit);
    if (!vehicle) return;
    const auto* hub = vehicle->GetComponent<Vehicles::VehicleComponents>();
    // Read from the vehicle, not from the drawn kind, because a car may be standing in: a
    // PoliceBike draw with no motorbike templates yields a police car and leaves bikeCount alone.
    const bool motorbike = hub && hub->type == Vehicles::VehicleType::Bike;
    if (motorbike) {
        ++bikeCount;
        // The motorbike templates serve both kinds: a civilian rides without the police duty.
        if (kind == VehicleSpawnKind::Bike) {
            if (auto* duty = vehicle->GetComponent<AI::PoliceCarAI>()) duty->SetEnabled(false);
            if (auto* eyes = vehicle->GetComponentInChildren<AI::AIScanner>(true)) eyes->SetEnabled(false);
        }
    }
    // Counted at once, since checks that run before the next recount would otherwise not see this
    // vehicle and could exceed the cap.
    ++vehicleCount;
    ++spawned;
    ++spawnedByKind[static_cast<size_t>(kind)];
}

void VehicleSpawner::Recount() {
    vehicleCount = 0;
    bikeCount = 0;
    for (const Engine::GameObject* vehicle : GetWorld().FindGameObjectsWithTag(Tags::Vehicle)) {
        // The cars parked in the scene never leave it: they would hold the traffic's places for good.
        if (!vehicle->GetComponent<Despawner>()) continue;
        ++vehicleCount;
        if (const auto* hub = vehicle->GetComponent<Vehicles::VehicleComponents>(); hub && hub->type == Vehicles::VehicleType::Bike)
            ++bikeCount;
    }
}

// Finds a free node at a suitable distance from the player and the ground under it. When it
// returns false, node is null and hit must not be used.
bool VehicleSpawner::TryFindPosition(Vehicles::Node*& node, Engine::RaycastHit& hit) {
    node = nullptr;
    Vehicles::TrafficNodes* network = trafficNodes.Get();
    Engine::GameObject* player = CurrentPlayerCharacter();
    if (!network || !player || network->nodes.empty()) return false;
    const Engine::Vec3 centre = player->GetTransform().Position();
    const float far = static_cast<float>(maxDistance);
    const int count = static_cast<int>(network->nodes.size());
    const int first = GetWorld().GetRandom().Range(0, count);
    for (int i = 0; i < count; ++i) {
        // Starts at a random node and goes once round the list, so a usable node is found if there
        // is one, without favouring the start of the list. With 5 nodes and first 3 the order is
        // 3, 4, 0, 1, 2.
        Vehicles::Node* candidate = network->nodes[static_cast<size_t>((first + i) % count)].Get();
        if (!candidate) continue;
        const float d = Engine::Math::Distance(candidate->GetTransform().Position(), centre);
        // Leaves a ring around the player: not so near that a vehicle appears beside them, not
        // beyond maxDistance or the search limit. Being cheap, it runs before the physics queries
        // of ValidateNode.
        if (d > NodeSearchDistance || d > far || d < NearShare * far) continue;
        if (!ValidateNode(candidate, hit)) continue;
        node = candidate;
        return true;
    }
    return false;
}

// A node is usable when no tagged blocker lies within NodeClearance and there is solid ground
// below it. On success hit holds that ground point, which InstantiateVehicle needs for the height.
bool VehicleSpawner::ValidateNode(Vehicles::Node* node, Engine::RaycastHit& hit) const {
    if (!node) return false;
    auto* physics = GetWorld().GetSystem<Engine::PhysicsWorld>();
    if (!physics) return false;
    const Engine::Vec3 at = node->GetTransform().Position();
    for (Engine::Collider* c : physics->OverlapSphere(at, NodeClearance)) {
        const Engine::GameObject& go = c->GetGameObject();
        for (const char* tag : NodeBlockers)
            if (go.CompareTag(tag)) return false;
    }
    // Triggers are ignored so that an invisible zone under the node isn't taken for the road.
    return physics->Raycast(at, Engine::Vec3(0.0f, -1.0f, 0.0f), hit, Engine::PhysicsWorld::Infinity, Engine::LayerMasks::All,
                            Engine::QueryTriggerInteraction::Ignore);
}

Engine::GameObject* VehicleSpawner::InstantiateVehicle(const Engine::TemplateRef& vehicleTemplate, VehicleSpawnType type,
                                                       Vehicles::Node& node, const Engine::RaycastHit& hit) {
    Vehicles::NodeConnector* here = node.GetComponent<Vehicles::NodeConnector>();
    Vehicles::NodeConnector* previous = node.previousNodeConnector.Get();
    Vehicles::NodeConnector* next = node.nextNodeConnector.Get();
    // A node without a connector on both sides gives no direction to drive in. It is refused
    // before anything is created, so there is nothing to clean up.
    if (!here || !previous || !next) return nullptr;
    const Engine::Vec3 at = node.GetTransform().Position();
    Engine::Random& random = GetWorld().GetRandom();

    // Which way along the street, and how far right of its centre line.
    bool towardsNext = true;
    float lane = 0.0f;
    if (node.mode == Vehicles::Node::TwoWay) {
        const Engine::GameObject* player = CurrentPlayerCharacter();
        const Engine::Vec3 p = player ? player->GetTransform().Position() : at;
        const bool previousNearer = Engine::Math::Distance(p, previous->GetTransform().Position()) <
                                    Engine::Math::Distance(p, next->GetTransform().Position());
        // The draw is 0 one time in three. If the previous node is nearer the player, a 0 sends
        // the vehicle to the next one; if the next is nearer, a 0 sends it to the previous. Either
        // way it heads for the end nearer the player two times in three.
        towardsNext = previousNearer == (random.Range(0, 3) == 0);
        lane = node.widthDistance;
    } else {
        // A one-way street is always driven towards the next node, anywhere within half the width
        // either side: a widthDistance of 4 gives a lane from -2 to 2.
        lane = random.Range(-node.widthDistance, node.widthDistance) * 0.5f;
    }
    Vehicles::NodeConnector* ahead = towardsNext ? next : previous;
    Engine::Vec3 heading = ahead->GetTransform().Position() - at;
    // Flattened before normalizing, so a slope neither shortens the sideways offset nor alters the
    // lane's distance from the centre.
    heading.y = 0.0f;
    heading = Engine::Math::Normalized(heading);
    const Engine::Vec3 right(heading.z, 0.0f, -heading.x);
    // The height comes from the ground, the rest from the node. With the node at (10, 5, 20),
    // ground at 1, heading +z and lane 3, the right is +x and the vehicle stands at (13, 1, 20).
    const Engine::Vec3 spot = Engine::Vec3(at.x, hit.point.y, at.z) + right * lane;
    const Engine::Quat facing = Engine::Math::Euler(0.0f, Yaw(heading), 0.0f);

    Engine::World& world = GetWorld();
    Engine::GameObject* vehicle =
        world.GetOrAddSystem<Engine::AssetDatabase>().Instantiate(world, vehicleTemplate, spot, facing);
    if (!vehicle) return nullptr;
    auto* despawner = vehicle->AddComponent<Despawner>();
    despawner->vehicle = true;
    if (auto* brain = vehicle->GetComponent<Vehicles::AIVehicle>()) {
        // The brain gets the same direction and lane the vehicle was placed with; if they
        // disagreed, it would steer away from where it stands.
        brain->currentNodeConnector.Reset(here);
        brain->nextNodeConnector.Reset(ahead);
        brain->wayMove = towardsNext ? Vehicles::WayMove::Right : Vehicles::WayMove::Left;
        brain->myStatus = towardsNext ? Vehicles::Node::PreviousPoint : Vehicles::Node::NextPoint;
        brain->widthDistance = lane;
    }
    if (type == VehicleSpawnType::InFire) {
        // With its Despawner disabled, the burning car isn't left to the usual clearing of
        // traffic. It loses half its health, 50 of 100 for example, and returns before the AI
        // status and the crew are set.
        despawner->SetEnabled(false);
        if (auto* health = vehicle->GetComponent<Health>()) health->ApplyDamage(health->maxHealth * 0.5f, 0, nullptr);
        return vehicle;
    }
    if (auto* brain = vehicle->GetComponent<Vehicles::AIVehicle>()) brain->vehicleStatus = Vehicles::VehicleStatus::AI;
    Crew(*vehicle, type);
    return vehicle;
}

void VehicleSpawner::Crew(Engine::GameObject& vehicle, VehicleSpawnType type) {
    EnemyPooler* pools = enemyPooler.Get();
    auto* hub = vehicle.GetComponent<Vehicles::VehicleComponents>();
    if (!pools || !hub) return;
    // Must agree with VehicleSpawnKinds::DriverPool, which HasDriverFor used to check that someone
    // is available. Fire engines fall to Civil in both.
    const EnemyType pool = type == VehicleSpawnType::Police      ? EnemyType::Police
                           : type == VehicleSpawnType::Ambulance ? EnemyType::Rescuer
                                                                 : EnemyType::Civil;
    Resetor* person = pools->Pop(pool);
    if (!person) return;
    Engine::GameObject& driver = person->GetGameObject();
    // Wandering and the navigation agent would both move the driver on foot, so they are off
    // before the driver is seated.
    if (auto* wander = driver.GetComponentInChildren<AI::FreeWalkAIModule>(true)) wander->SetEnabled(false);
    if (auto* agent = driver.GetComponent<Engine::NavMeshAgent>()) agent->SetEnabled(false);
    if (auto* walker = driver.GetComponentInChildren<AI::NavmeshWalker>(true)) walker->hrac.Reset(CurrentPlayerCharacter());
    if (type == VehicleSpawnType::Police)
        if (auto* duty = driver.GetComponentInChildren<AI::PoliceAIModule>(true)) duty->myVehicle.Reset(hub);
    if (type == VehicleSpawnType::Ambulance)
        if (auto* duty = driver.GetComponentInChildren<AI::RescuerAIModule>(true)) duty->myVehicle.Reset(hub);
    Vehicles::AbstractVehicleDriver* seat = nullptr;
    if (hub->type == Vehicles::VehicleType::Bike) seat = driver.GetComponent<Vehicles::BikeDriver>();
    else seat = driver.GetComponent<Vehicles::CarDriver>();
    if (seat) seat->RunDirectlySitting(hub);
}

// Puts a burning car at least minimalDistance from origin, trying up to InFireTries random nodes.
// It doesn't check maxVehicleCount, and returns nullptr when no try succeeds, so the caller must
// allow for that.
Engine::GameObject* VehicleSpawner::SpawnCarInFire(const Engine::Vec3& origin, float minimalDistance) {
    Vehicles::TrafficNodes* network = trafficNodes.Get();
    const VehicleCatalogue* catalogue = vehicleCatalogue.Get();
    if (!network || !catalogue || catalogue->templates.empty()) return nullptr;
    for (int i = 0; i < InFireTries; ++i) {
        Vehicles::Node* node = network->GetRandomNode();
        Engine::RaycastHit hit;
        if (!node || Engine::Math::Distance(node->GetTransform().Position(), origin) < minimalDistance ||
            !ValidateNode(node, hit))
            continue;
        // The car stands on the ground under the node and in a lane beside it (a one-way street's lane lies within
        // its width): the node must lie far enough for the car to.
        const Engine::Vec3 at = node->GetTransform().Position();
        const float margin = std::abs(node->widthDistance) + std::abs(at.y - hit.point.y);
        // Lane and height together can bring the car nearer than the node by at most the margin.
        // For a minimum of 50, a width of 3 and a node 1 above ground, the node must be at least
        // 54 away.
        if (Engine::Math::Distance(at, origin) < minimalDistance + margin) continue;
        const auto& cars = catalogue->templates;
        const Engine::TemplateRef car = cars[static_cast<size_t>(GetWorld().GetRandom().Range(0, static_cast<int>(cars.size())))];
        Engine::GameObject* vehicle = InstantiateVehicle(car, VehicleSpawnType::InFire, *node, hit);
        if (!vehicle) continue;
        // It takes one of the traffic's places until the next recount settles the number, but is
        // not added to spawned or spawnedByKind.
        ++vehicleCount;
        return vehicle;
    }
    return nullptr;
}

}  // namespace App::Spawn
