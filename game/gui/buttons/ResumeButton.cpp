/*
 * Hides the native advert and then resumes the game through the pauser; the advert goes even when
 * no pauser was found.
 */
#include "game/gui/buttons/ResumeButton.h"

#include "engine/core/World.h"
#include "game/ads/IAdvertising.h"
#include "game/core/Pauser.h"
#include "game/core/ServiceLocator.h"

namespace App::GUI {

void ResumeButton::Awake() {
    PanelButton::Awake();
    pauser.Reset(ServiceLocator::Get<Pauser>());
}

void ResumeButton::Press() {
    if (Ads::IAdvertising* ads = Ads::IAdvertising::Find(GetWorld())) ads->HideNative();
    if (Pauser* p = pauser.Get()) p->Resume();
}

}  // namespace App::GUI
