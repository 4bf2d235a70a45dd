/*
 * Copies the crime manager's star count onto a row of objects each frame, and counts the lit ones
 * back for the HUD report.
 */
#include "game/gui/CrimeMeter.h"

#include "engine/core/GameObject.h"
#include "game/ai/CrimeManager.h"
#include "game/core/ServiceLocator.h"
#include "game/gui/HudReport.h"

namespace App::GUI {

void CrimeMeter::Awake() {
    HudReport::Add(GetWorld());
    crimeManager.Reset(ServiceLocator::Get<AI::CrimeManager>());
}

void CrimeMeter::Update() {
    const AI::CrimeManager* crime = crimeManager.Get();
    // Without a manager the stars keep whatever state they last had.
    if (!crime) return;
    const int count = crime->StarCount();
    // With five stars and a count of 2, indices 0 and 1 go on and 2 to 4 go off; a count above the
    // list's size simply lights them all.
    for (size_t i = 0; i < stars.size(); ++i)
        if (Engine::GameObject* star = stars[i].Get()) star->SetActive(static_cast<int>(i) < count);
}

int CrimeMeter::Shown() const {
    int n = 0;
    for (const auto& star : stars)
        if (const Engine::GameObject* s = star.Get(); s && s->ActiveSelf()) ++n;
    return n;
}

}  // namespace App::GUI
