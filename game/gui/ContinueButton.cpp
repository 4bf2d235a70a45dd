/*
 * Ends a stopped-time panel: a button click and the named control both lead to Continue(), which
 * restores the time scale before it deactivates the object. The input context is switched on in
 * OnEnable and off in OnDisable, so it follows the button's own visibility.
 */
#include "game/gui/ContinueButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/core/ComponentLookupExtensions.h"

namespace App::GUI {

void ContinueButton::Awake() {
    button.Reset(GetComponentSafe<Engine::Button>(*this));
    if (Engine::Button* b = button.Get()) clickToken = b->onClick.Subscribe(this, [this] { Continue(); });
}

void ContinueButton::OnEnable() { GetWorld().Slot<Engine::Input>().SetContext(ContinueContext, true); }

void ContinueButton::OnDisable() { GetWorld().Slot<Engine::Input>().SetContext(ContinueContext, false); }

void ContinueButton::Update() {
    if (GetWorld().Slot<Engine::Input>().GetButtonDown(ContinueControl)) Continue();
}

void ContinueButton::Continue() {
    // The click subscription is made once in Awake and isn't dropped in OnDisable, so a call may
    // come while the object is hidden. Without this check it would set the time scale to 1 during
    // some other pause.
    if (!GetGameObject().ActiveInHierarchy()) return;
    GetWorld().GetTime().SetTimeScale(1.0f);
    GetGameObject().SetActive(false);
}

}  // namespace App::GUI
