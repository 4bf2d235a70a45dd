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
    if (!p || p->IsPaused() || p->endGame) return;
    p->Pause();
    if (Ads::IAdvertising* ads = Ads::IAdvertising::Find(GetWorld())) ads->ShowNative(Ads::NativeAdKind::Pause);
}

}  // namespace App::GUI
