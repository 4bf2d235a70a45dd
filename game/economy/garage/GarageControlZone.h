#pragma once
// The trigger volume in front of a garage. The player standing in it works the doors with the "GarageDoorsButton"
// (it reverses a moving door); a car the player drives into it opens them. Once the player has been in, the doors
// close by themselves when the player is more than 20 m from the zone. A respawn of the player clears the zone.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}
namespace App::Spawn {
class PlayerRespawner;
}
namespace App::GUI::Panels {
class GamePanel;
}

namespace App::Garage {

class GarageDoors;

class GarageControlZone : public Engine::Behaviour {
public:
    static constexpr float CloseDoorsDistance = 20.0f;

    Engine::Ref<GarageDoors> doors;
    // The on-foot panel, which shows the doors button while the player stands in the zone it entered last.
    Engine::Ref<GUI::Panels::GamePanel> gamePanel;
    Engine::Ref<Spawn::PlayerRespawner> playerRespawner;
    Engine::Ref<Engine::Transform> Player;
    bool distanceControl = false;
    float dist = 0.0f;

    bool IsPlayerIn() const { return isPlayerIn; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    bool isPlayerIn = false;
    int respawnToken = 0;
};

}  // namespace App::Garage
