/*
 * Turns a random number into a vehicle kind by walking a table of weights, then maps the kind to
 * its spawn type, driver pool and report name. DriverPool goes through SpawnType, so a change to
 * the spawn type also moves the driver.
 */
#include "game/spawn/VehicleSpawnKind.h"

#include <array>

namespace App::Spawn {

namespace {
struct Row {
    VehicleSpawnKind kind;
    float weight;
};
// The two motorbike kinds must stay last: a draw limited to CarWeights excludes them only because
// the rows before them add up to exactly 140.
constexpr std::array<Row, VehicleSpawnKinds::Count> Rows = {{
    {VehicleSpawnKind::NormalCar, VehicleSpawnKinds::NormalCarProbability},
    {VehicleSpawnKind::SuperSport, VehicleSpawnKinds::SuperSportProbability},
    {VehicleSpawnKind::Police, VehicleSpawnKinds::PoliceProbability},
    {VehicleSpawnKind::Taxi, VehicleSpawnKinds::TaxiProbability},
    {VehicleSpawnKind::Rescuer, VehicleSpawnKinds::RescuerProbability},
    {VehicleSpawnKind::Firetruck, VehicleSpawnKinds::FiretruckProbability},
    {VehicleSpawnKind::Bike, VehicleSpawnKinds::BikeProbability},
    {VehicleSpawnKind::PoliceBike, VehicleSpawnKinds::PoliceBikeProbability},
}};
}  // namespace

VehicleSpawnKind VehicleSpawnKinds::ForDraw(float r) {
    float cumulative = 0.0f;
    // The running sums are 60, 65, 85, 100, 120, 140, 170 and 180. A draw of 90 passes 85 and
    // stops at 100, giving Taxi; exactly 140 still gives Firetruck.
    for (const Row& row : Rows) {
        cumulative += row.weight;
        if (cumulative >= r) return row.kind;
    }
    // Reached only when r is above the total, 180.
    return VehicleSpawnKind::PoliceBike;
}

VehicleSpawnType VehicleSpawnKinds::SpawnType(VehicleSpawnKind kind) {
    switch (kind) {
        case VehicleSpawnKind::Police:
        case VehicleSpawnKind::PoliceBike: return VehicleSpawnType::Police;
        case VehicleSpawnKind::Rescuer: return VehicleSpawnType::Ambulance;
        case VehicleSpawnKind::Firetruck: return VehicleSpawnType::Firetruck;
        default: return VehicleSpawnType::Default;
    }
}

EnemyType VehicleSpawnKinds::DriverPool(VehicleSpawnKind kind) {
    switch (SpawnType(kind)) {
        case VehicleSpawnType::Police: return EnemyType::Police;
        case VehicleSpawnType::Ambulance: return EnemyType::Rescuer;
        // Fire engines land here too, so they are driven by a civilian.
        default: return EnemyType::Civil;
    }
}

const char* VehicleSpawnKinds::Name(VehicleSpawnKind kind) {
    switch (kind) {
        case VehicleSpawnKind::NormalCar: return "car";
        case VehicleSpawnKind::SuperSport: return "superSport";
        case VehicleSpawnKind::Police: return "police";
        case VehicleSpawnKind::Taxi: return "taxi";
        case VehicleSpawnKind::Rescuer: return "ambulance";
        case VehicleSpawnKind::Firetruck: return "fireTruck";
        case VehicleSpawnKind::Bike: return "bike";
        case VehicleSpawnKind::PoliceBike: return "policeBike";
    }
    return "car";
}

}  // namespace App::Spawn
