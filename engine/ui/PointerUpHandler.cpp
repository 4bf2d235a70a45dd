/*
 * Tells code listeners first; the scene's calls follow only if the object is still there.
 */
#include "engine/ui/PointerUpHandler.h"

namespace Engine {

void PointerUpHandler::OnPointerUp(const PointerEvent& e) {
    if (!IsActiveAndEnabled()) return;
    Ref<GameObject> self(&GetGameObject());
    onPointerUp.Invoke(e);
    if (self) InvokeUiCalls(calls, *self, nullptr, "Pointer up");
}

}  // namespace Engine
