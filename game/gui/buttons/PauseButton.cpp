#include "game/gui/buttons/PauseButton.h"

#include "engine/core/World.h"
#include "game/ads/IAdvertising.h"
#include "game/core/Pauser.h"
#include "game/core/ServiceLocator.h"

namespace App::GUI {

void PauseButton::Awake() {
    PanelButton::Awake();
    pauser.Reset(ServiceLocator::Get<Pauser>());
}

void PauseButton::Press() {
    Pauser* p = pauser.Get();
    // A game stopped behind the death or busted panel waits for that panel's own control: a pause and resume
    // over it would let the game run without it.
    if (!p || p->IsPaused() || p->endGame || GetWorld().GetTime().TimeScale() == 0.0f) return;
    p->Pause();
    if (Ads::IAdvertising* ads = Ads::IAdvertising::Find(GetWorld())) ads->ShowNative(Ads::NativeAdKind::Pause);
}

}  // namespace App::GUI
