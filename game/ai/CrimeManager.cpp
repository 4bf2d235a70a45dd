/*
 * Turns reported crimes into one number and that number into stars. MarkCrime and SetCrime change
 * criminalityValue between frames, and Update lets it decay and then derives starCount from it, so
 * a new crime shows in the stars at the next Update. SetBusted works apart from this sum, on the
 * player's ragdoll, the panels and the time scale.
 */
#include "game/ai/CrimeManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "game/ai/CrimeReport.h"
#include "game/core/ServiceLocator.h"
#include "game/gui/panels/PanelsManager.h"
#include "game/player/PlayerModel.h"
#include "game/player/RagdollInteractor.h"

namespace App::AI {

void CrimeManager::Awake() {
    // Wrong thresholds are reported but stay in use, whereas a bad maxCrime is replaced.
    if (criminalityTresholds.size() != ThresholdCount || !std::is_sorted(criminalityTresholds.begin(), criminalityTresholds.end()))
        Engine::Log::Error("CrimeManager on '" + Name() + "': criminalityTresholds should be " +
                           std::to_string(ThresholdCount) + " ascending values; " +
                           std::to_string(criminalityTresholds.size()) + " given.");
    if (!std::isfinite(maxCrime) || maxCrime < 0.0f) {
        Engine::Log::Error("CrimeManager on '" + Name() + "': maxCrime " + std::to_string(maxCrime) +
                           " is not a number of zero or more; 1000 is used.");
        maxCrime = 1000.0f;
    }
    Engine::RunReport::AddSection(GetWorld(), CrimeReport::SectionName, &CrimeReport::Build);
}

float CrimeManager::Weight(CrimeType type) const {
    switch (type) {
        case CrimeType::KillPerson: return killPersonWeight;
        case CrimeType::PunchPerson: return punchPersonWeight;
        case CrimeType::ShotPerson: return shotPersonWeight;
        case CrimeType::HitPersonByVehicle: return hitPersonByVehicleWeight;
        case CrimeType::StealVehicle: return stealVehicleWeight;
        case CrimeType::KillPersonGanster: return killPersonGansterWeight;
    }
    return 0.0f;
}

void CrimeManager::MarkCrime(CrimeType type) {
    const float weight = Weight(type);
    // A weight that is not finite is skipped, since adding NaN would spoil the sum for good. With
    // the default cap, 950 plus a killing's 110 gives 1060, which is cut to 1000.
    if (std::isfinite(weight)) criminalityValue += weight;
    criminalityValue = std::min(criminalityValue, maxCrime);
}

void CrimeManager::SetCrime(float crime) {
    if (!std::isfinite(crime)) {
        Engine::Log::Error("CrimeManager: refused a criminality of " + std::to_string(crime) + ".");
        return;
    }
    // The cap is not applied here but at the next MarkCrime; a negative value is raised to 0 by
    // the next Update.
    criminalityValue = crime;
}

void CrimeManager::ResetStates() {
    criminalityValue = 0.0f;
    starCount = 0;
}

Player::RagdollInteractor* CrimeManager::PlayerRagdollInteractor() const {
    const std::shared_ptr<Player::PlayerModel> player = ServiceLocator::GetPlayerModel();
    Engine::GameObject* character = player ? player->CharacterObject.Get() : nullptr;
    return character ? character->GetComponent<Player::RagdollInteractor>() : nullptr;
}

void CrimeManager::SetBusted(bool busted) {
    Busted = busted;
    if (Player::RagdollInteractor* interactor = PlayerRagdollInteractor()) interactor->standUpBlocked = busted;
    else Engine::Log::Error("CrimeManager: the player has no RagdollInteractor to keep down.");
    // Clearing the flag also lets the body stand up again, but leaves the panel and the time scale
    // as they are.
    if (!busted) return;
    if (GUI::PanelsManager* panels = ServiceLocator::Get<GUI::PanelsManager>()) panels->ShowPanel(GUI::PanelType::Busted);
    GetWorld().GetTime().SetTimeScale(0.0f);
}

// The index of the first threshold above the value is the star count. With 10, 50, 100 and 200, a
// value of 60 stops at index 2 and gives 2 stars; exactly 50 gives 2 as well.
int CrimeManager::StarsFor(float value) const {
    const int n = static_cast<int>(criminalityTresholds.size());
    for (int i = 0; i < n; ++i)
        if (criminalityTresholds[static_cast<size_t>(i)] > value) return i;
    return std::min(n, ThresholdCount);
}

void CrimeManager::Update() {
    const float dt = GetWorld().GetTime().DeltaTime();
    // At the default speed of 2 per second, one shot's 25 wears off in 12.5 s.
    criminalityValue = std::max(0.0f, criminalityValue - decreaseCriminalitySpeed * dt);
    starCount = StarsFor(criminalityValue);
}

}  // namespace App::AI
