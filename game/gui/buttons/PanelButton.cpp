/*
 * Ties a button's click to the virtual Press until destruction. A subclass that overrides Awake
 * must call this one, or clicks never reach its Press.
 */
#include "game/gui/buttons/PanelButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/ComponentLookupExtensions.h"

namespace App::GUI {

void PanelButton::Awake() {
    button.Reset(GetComponentSafe<Engine::Button>(*this));
    if (Engine::Button* b = button.Get()) clickToken = b->onClick.Subscribe(this, [this] { Press(); });
}

void PanelButton::OnDestroy() {
    if (Engine::Button* b = button.Get()) b->onClick.Unsubscribe(clickToken);
}

}  // namespace App::GUI
