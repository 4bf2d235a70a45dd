/*
 * Tells code listeners first, then the scene's calls, unless a listener has removed the object.
 */
#include "engine/ui/PointerDownHandler.h"

namespace Engine {

void PointerDownHandler::OnPointerDown(const PointerEvent& e) {
    if (!IsActiveAndEnabled()) return;
    Ref<GameObject> self(&GetGameObject());
    onPointerDown.Invoke(e);
    if (self) InvokeUiCalls(calls, *self, nullptr, "Pointer down");
}

}  // namespace Engine
