/*
 * Decides whether a helicopter circuit is on show and keeps the decision in `state`. Until the
 * circuit ends, Update asks Over() each frame whether the helicopter is lost, and only then lets
 * `checkTimer` pace Check(), which weighs stars and distance and hands the result to Show().
 * Hidden and Flying may alternate freely; Down can only become Gone, and Gone is final.
 */
#include "game/vehicles/helicopter/SplineCircuit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplinePath.h"
#include "game/ai/CrimeManager.h"
#include "game/core/ServiceLocator.h"
#include "game/player/PlayerModel.h"
#include "game/vehicles/helicopter/HelicopterCrashAnimation.h"
#include "game/vehicles/helicopter/HelicopterReport.h"

namespace App::Vehicles {

std::string SplineCircuit::StateName(State s) {
    switch (s) {
        case State::Hidden: return "hidden";
        case State::Flying: return "flying";
        case State::Down: return "down";
        case State::Gone: return "gone";
    }
    return "hidden";
}

void SplineCircuit::Awake() {
    crimeManager.Reset(ServiceLocator::Get<AI::CrimeManager>());
    // An empty `vehicle` later on means a lost helicopter only if there was one here; without this
    // flag a circuit set up with none would end at once as Gone.
    hadVehicle = static_cast<bool>(vehicle);
    HelicopterReport::Add(GetWorld());
}

float SplineCircuit::DistanceTo(const Engine::Vec3& point) const {
    const Engine::GameObject* path = spline.Get();
    // Infinity exceeds Range, so a circuit without a path object is never flown.
    if (!path) return std::numeric_limits<float>::infinity();
    const auto* curve = path->GetComponent<Engine::SplinePath>();
    if (!curve || curve->SegmentCount() < 1) return glm::distance(point, path->GetTransform().Position());
    const float length = curve->Length();
    // A 12 m path gives ceil(12 / 5) = 3 steps, hence 4 points 4 m apart with both ends included.
    // The minimum of 1 keeps the division below valid for a path of zero length.
    const int samples = std::max(1, static_cast<int>(std::ceil(length / DistanceSampling)));
    float nearest = std::numeric_limits<float>::infinity();
    for (int i = 0; i <= samples; ++i)
        nearest = std::min(nearest, glm::distance(point, curve->PointAtDistance(length * static_cast<float>(i) / samples)));
    return nearest;
}

bool SplineCircuit::Over() {
    if (!hadVehicle) return false;
    const Engine::GameObject* helicopter = vehicle.Get();
    // A helicopter already being destroyed counts as gone, before its components are looked at.
    if (!helicopter || helicopter->IsDestroying()) {
        state = State::Gone;
        return true;
    }
    const auto* crash = helicopter->GetComponent<HelicopterCrashAnimation>();
    if (crash && crash->Running()) {
        state = State::Down;
        return true;
    }
    return false;
}

void SplineCircuit::Show(bool shown) {
    if (Engine::GameObject* path = spline.Get(); path && path->ActiveSelf() != shown) path->SetActive(shown);
    if (Engine::GameObject* helicopter = vehicle.Get(); helicopter && helicopter->ActiveSelf() != shown)
        helicopter->SetActive(shown);
}

void SplineCircuit::Check() {
    // When there is no model or root at the moment, the transform found earlier stays in use.
    if (const auto model = ServiceLocator::GetPlayerModel())
        if (Engine::Transform* root = model->RootTransform.Get()) playerTransform.Reset(root);
    const Engine::Transform* player = playerTransform.Get();
    const AI::CrimeManager* crime = crimeManager.Get();
    const bool wanted = crime && crime->StarCount() >= MinStars;
    const bool flying = wanted && player && DistanceTo(player->Position()) <= Range;
    state = flying ? State::Flying : State::Hidden;
    Show(flying);
}

void SplineCircuit::Update() {
    if (state == State::Gone || state == State::Down) {
        // Once down it may still be taken away: the report tells the two apart.
        if (state == State::Down && !vehicle) state = State::Gone;
        return;
    }
    if (Over()) {
        checkTimer.Stop();
        // The path has nothing left to carry; a helicopter going down is left to its fall.
        if (Engine::GameObject* path = spline.Get(); path && path->ActiveSelf()) path->SetActive(false);
        return;
    }
    // A timer that has never run does not hold the check back, which is why the first one happens
    // at once.
    if (checkTimer.Running() && !checkTimer.Done()) return;
    checkTimer.Run(CheckInterval);
    Check();
}

}  // namespace App::Vehicles
