#pragma once
// Whether the character knows where the player is. It hears the player's shots within hearDistance for
// NoiseWindow seconds after each (and then keeps track for HeardTrackDuration), and sees the player in the
// distance zones of its zones asset, each with its own rules for the view cone and the line of sight. A
// sighting is a deadline (trackedUntil) that each successful scan moves on. Scans run every `interval`; a
// disabled scanner keeps its last verdict. On request it also tests whether the player can be shot from here.
//
// The player's last noise is one value per world, shared by every scanner.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "game/ai/AIScannerZonesAsset.h"
#include "game/ai/AbstractAIScript.h"
#include "game/core/DurationTimer.h"

namespace Engine {
class Transform;
class World;
}  // namespace Engine
namespace App::Player {
class PlayerModel;
}

namespace App::AI {

class AIScanner : public AbstractAIScript {
public:
    // A noise is heard for this long after it was made...
    static constexpr float NoiseWindow = 2.0f;
    // ...and whoever heard it keeps track of the player for this long.
    static constexpr float HeardTrackDuration = 4.0f;
    // Line-of-sight tests meet these layers: Default, Impact, Player, Enemy, Climbable and Ground.
    static constexpr uint32_t SightMask = 1063937u;

    Engine::Vec3 RaycastOffset{0.0f, 1.6f, 0.0f};
    float interval = 0.8f;
    float maxAngle = 30.0f;  // degrees either side of the character's forward
    float hearDistance = 25.0f;
    Engine::AssetRef<AIScannerZonesAsset> zones;
    // Optional fixed eye point (a police car's roof); without it the eye is on the character.
    Engine::Ref<Engine::Transform> raycastOrigin;
    std::shared_ptr<Player::PlayerModel> player;
    DurationTimer checkTimer;
    float trackedUntil = -1.0f;

    bool HasTrackToPlayer = false;
    bool TrackShootable = false;
    bool Shootable = false;

    void SetTrackShootable(bool trackShootable);
    // Takes over another scanner's sighting when it lasts longer (a patrol car hands it to its officer).
    void UpdateByOtherScanner(const AIScanner& otherScanner);

    // The game time of the player's last noise in the current world; -infinity-like (-1e9) before any.
    static float LastNoiseTime();
    static void SetLastNoiseTime(float time);
    // Records a noise of the player now.
    static void MakeNoise();

    // One scan now, whatever the timer says.
    void Scan();

    void Start() override;
    void Update() override;

protected:
    void Awake() override;

private:
    struct SightResult {
        bool hit = false;
        bool vehicleHit = false;
    };
    SightResult LineOfSight() const;
    bool InViewAngle(const Engine::Vec3& toPlayer) const;
    Engine::Transform* PlayerRoot() const;
};

}  // namespace App::AI
