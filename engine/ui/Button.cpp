/*
 * Runs a button's click handlers, those from code before those from scene data.
 */
#include "engine/ui/Button.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::Click() {
    if (!CanAct()) return;
    if (UiSystem* ui = GetWorld().GetSystem<UiSystem>()) ui->SetClickedObject(&GetGameObject());
    // Handlers may destroy the button, so `self` is tested before `onClickCalls` is touched.
    Ref<GameObject> self(&GetGameObject());
    onClick.Invoke();
    if (self) InvokeUiCalls(onClickCalls, *self, nullptr, "Button click");
}

}  // namespace Engine
