#pragma once
// Brings the player back after death or arrest. A death shows the death panel 3 s later and stops the game; an
// arrest has stopped it already behind the busted panel. Once a panel lets the game run again, 3 s later the
// player stands at the hospital (after death) or the police station (after arrest), fully reset, with no wanted
// level, the game panel back, and AfterRespawn raised. A player brought back to life where it fell before that
// (a revive) is not moved: the death screen, or the death panel and its stop, are called off. Respawns are
// counted in reklamaCount: every second one asks the advertising layer (on the music player's object) for an
// advertisement, where the game has that layer.
//
// It follows the current player character: the player model's switch moves its death listener to the new one.
// Found through the service locator.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/DurationTimer.h"

namespace Engine {
class World;
}
namespace App {
class Health;
}
namespace App::AI {
class CrimeManager;
}
namespace App::Ads {
class IAdvertising;
}
namespace App::GUI {
class PanelsManager;
}
namespace App::Player {
class PlayerAnimatorHandler;
class PlayerModel;
}  // namespace App::Player

namespace App::Spawn {

class Resetor;

class PlayerRespawner : public Engine::Behaviour {
public:
    static constexpr const char* SectionName = "respawn";
    static constexpr float ShowDeathScreenDelay = 3.0f;
    static constexpr float RespawnDelay = 3.0f;

    using AfterRespawnEvent = Engine::Event<>;
    using AfterRespawnEventHandler = AfterRespawnEvent::Handler;

    Engine::Ref<Engine::Transform> hospitalRespawnPosition;
    Engine::Ref<Engine::Transform> policeRespawnPosition;
    Engine::Ref<Engine::GameObject> player;
    Engine::Ref<Health> health;
    Engine::Ref<Player::PlayerAnimatorHandler> animatorHandler;
    Engine::Ref<Resetor> playeResetor;
    Engine::Ref<GUI::PanelsManager> panelsManager;
    Engine::Ref<AI::CrimeManager> crimeManager;
    // The advertising layer on the object tagged "MusicPlayer", when the scene has one.
    Engine::Ref<Ads::IAdvertising> advertisement;
    DurationTimer showDeathScreenTimer;
    DurationTimer respawnTimer;
    int reklamaCount = 0;

    AfterRespawnEvent AfterRespawn;

    int Respawns() const { return respawns; }
    int HospitalRespawns() const { return hospitalRespawns; }
    int PoliceRespawns() const { return policeRespawns; }

    static nlohmann::json Build(Engine::World& world);

    void Update() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Follow(Engine::GameObject* character);
    void OnDie();
    void CancelDeath();
    void Respawn();
    void AdvertisementStep();
    void MovePlayer(const Engine::Transform& spot);

    std::shared_ptr<Player::PlayerModel> playerModel;
    int switchToken = 0;
    int dieToken = 0;
    bool deathPending = false;
    int respawns = 0;
    int hospitalRespawns = 0;
    int policeRespawns = 0;
};

}  // namespace App::Spawn
