/*
 * Checks the health every frame and switches both flight components off when it is zero, so
 * switching either back on lasts only until the next Update.
 */
#include "game/player/cockpit/PlayerControlDeactivator.h"

#include "engine/core/GameObject.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/Health.h"
#include "game/player/cockpit/TiltController.h"
#include "game/vehicles/helicopter/HelicopterController.h"

namespace App::Player {

void PlayerControlDeactivator::Awake() {
    // The lookups replace references that were set before Awake.
    controller.Reset(GetComponentSafe<Vehicles::HelicopterController>(*this));
    tiltController.Reset(GetComponentInChildren<TiltController>(true));
    health.Reset(GetComponentInChildren<Health>(true));
}

void PlayerControlDeactivator::Deactive() {
    if (Vehicles::HelicopterController* flight = controller.Get()) flight->SetEnabled(false);
    if (TiltController* tilt = tiltController.Get()) tilt->SetEnabled(false);
}

void PlayerControlDeactivator::Update() {
    Health* h = health.Get();
    // Without a Health the controls are never cut.
    if (!h || h->GetCurrentHealth() != 0.0f) return;
    const bool flying = controller && controller->IsEnabled();
    const bool tilting = tiltController && tiltController->IsEnabled();
    // Once both are off, Deactive is not called again.
    if (flying || tilting) Deactive();
}

}  // namespace App::Player
