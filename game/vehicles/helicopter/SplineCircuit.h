#pragma once
// A police helicopter's circuit over the city: every CheckInterval seconds (the first time at once) the circuit is
// flown exactly while the player is wanted with more than MinStars - 1 stars and within Range metres of the
// circuit's path; the path's object (`spline`) and the helicopter on it (`vehicle`, optional) are shown while it
// is flown and hidden while it is not, the helicopter staying where it was along the path. The helicopter is held
// weakly: once it has crashed or is gone (exploded and taken away) the circuit is over for good and shows and
// hides nothing more; the path is hidden.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/DurationTimer.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace App::AI {
class CrimeManager;
}

namespace App::Vehicles {

class SplineCircuit : public Engine::Behaviour {
public:
    static constexpr float CheckInterval = 8.0f;
    static constexpr float Range = 100.0f;
    static constexpr int MinStars = 3;
    // Spacing (m) of the points along the path that the player's distance is measured to.
    static constexpr float DistanceSampling = 5.0f;

    enum class State { Hidden, Flying, Down, Gone };

    Engine::Ref<Engine::GameObject> spline;
    Engine::Ref<Engine::GameObject> vehicle;
    Engine::Ref<AI::CrimeManager> crimeManager;
    Engine::Ref<Engine::Transform> playerTransform;
    DurationTimer checkTimer;

    State GetState() const { return state; }
    bool Active() const { return state == State::Flying; }
    static std::string StateName(State state);
    // The player's distance to the path (to the path's object without a path), m.
    float DistanceTo(const Engine::Vec3& point) const;

    void Update() override;

protected:
    void Awake() override;

private:
    void Check();
    void Show(bool shown);
    // The helicopter has crashed or is gone.
    bool Over();

    State state = State::Hidden;
    bool hadVehicle = false;
};

}  // namespace App::Vehicles
