/*
 * Follows the Health on the same object: its OnDie shows the blood, enables this component and
 * starts the timer, and Update hides the blood when the time is up.
 */
#include "game/core/DeathBloodManager.h"

#include "engine/core/GameObject.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/Health.h"

namespace App {

void DeathBloodManager::Awake() {
    health.Reset(GetComponentSafe<Health>(*this));
    if (Health* h = health.Get()) dieSubscription = h->OnDie.Subscribe(this, [this] { OnDied(); });
    // Begins hidden and asleep until a death.
    ResetStates();
}

void DeathBloodManager::OnDestroy() {
    if (Health* h = health.Get(); h && dieSubscription) h->OnDie.Unsubscribe(dieSubscription);
    dieSubscription = 0;
}

void DeathBloodManager::ShowBlood(bool show) {
    if (Engine::GameObject* blood = bloodObject.Get()) blood->SetActive(show);
}

void DeathBloodManager::OnDied() {
    ShowBlood(true);
    SetEnabled(true);
    hideBloodTimer.Run(ShowDuration);
}

void DeathBloodManager::Update() {
    if (hideBloodTimer.InProgress()) return;
    ResetStates();
}

void DeathBloodManager::ResetStates() {
    hideBloodTimer.Stop();
    ShowBlood(false);
    // Disabling ends the Update calls; the subscription stays, so the next death wakes it again.
    SetEnabled(false);
}

}  // namespace App
