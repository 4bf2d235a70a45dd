#pragma once
// Scene service that keeps the player's criminality: crimes add their weight (capped at maxCrime), it wears off
// at decreaseCriminalitySpeed per second of game time, and four ascending thresholds cut it into 0 to 4 stars.
// Being busted stops the game (time scale 0) and keeps the player's body down until the respawn clears it.
//
// The player's ragdoll is looked up through the player model each time it is needed, never kept: the character
// can be exchanged, and the crime manager may be made before the character exists.
#include <vector>

#include "engine/core/Component.h"
#include "game/ai/CrimeType.h"

namespace App::Player {
class RagdollInteractor;
}

namespace App::AI {

class CrimeManager : public Engine::Behaviour {
public:
    static constexpr int ThresholdCount = 4;

    float decreaseCriminalitySpeed = 2.0f;  // units per second
    float maxCrime = 1000.0f;
    // Ascending; the stars are the number of thresholds the criminality has reached.
    std::vector<float> criminalityTresholds = std::vector<float>(ThresholdCount, 0.0f);
    float killPersonWeight = 110.0f;
    float punchPersonWeight = 5.0f;
    float shotPersonWeight = 25.0f;
    float hitPersonByVehicleWeight = 5.0f;
    float stealVehicleWeight = 35.0f;
    float killPersonGansterWeight = 35.0f;

    float criminalityValue = 0.0f;

    // Adds the crime's weight and caps at maxCrime; a value outside the enumeration adds nothing but still caps.
    void MarkCrime(CrimeType type);
    void SetCrime(float crime);
    void ResetStates();
    void SetBusted(bool busted);

    int StarCount() const { return starCount; }
    // The weight that one crime of that type adds (0 outside the enumeration).
    float Weight(CrimeType type) const;
    // The player's current body's ragdoll interactor, or nullptr.
    Player::RagdollInteractor* PlayerRagdollInteractor() const;

    bool Busted = false;

    void Update() override;

protected:
    void Awake() override;

private:
    int StarsFor(float value) const;

    int starCount = 0;
};

}  // namespace App::AI
