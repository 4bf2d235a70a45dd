#pragma once
// A pedestrian's street vehicle on the pedestrian navigation mesh: its own agent moves it (the vehicle is held
// in place against physics meanwhile), from one random point to the next, or after the player while it follows
// the player. Enabled with the AI mode; its agent is on and its navigation obstacle off only while it is.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/vehicles/IFollowingVehicle.h"

namespace Engine {
class NavMeshAgent;
class NavMeshObstacle;
}  // namespace Engine
namespace App::AI {
class RandomPositionFinder;
}
namespace App::Player {
class PlayerModel;
}

namespace App::Vehicles::Bicycle {

class AIStreetVehicleController : public Engine::Behaviour, public IFollowingVehicle {
public:
    // A followed player who has moved this far from the destination gets a new path.
    static constexpr float FollowReplanDistance = 0.5f;
    // Slower than this along its path, the vehicle has arrived or is stuck: it picks a new point.
    static constexpr float StuckSpeed = 0.1f;

    Engine::Ref<Engine::NavMeshAgent> agent;
    Engine::Ref<Engine::NavMeshObstacle> obstacle;
    Engine::Ref<AI::RandomPositionFinder> randomPositionFinder;
    std::shared_ptr<Player::PlayerModel> player;

    bool FollowingPlayer() const override { return followingPlayer; }
    void SetFollowingPlayer(bool follow) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    // Every frame while enabled, after the path is looked after.
    virtual void Animate() {}
    virtual void StopAnimation() {}
    void GoToRandomPoint();
    bool PathPending() const;

private:
    bool followingPlayer = false;
};

}  // namespace App::Vehicles::Bicycle
