/*
 * Runs code listeners before the scene's calls, and those calls need the object to remain.
 */
#include "engine/ui/DragHandler.h"

namespace Engine {

void DragHandler::OnDrag(const PointerEvent& e) {
    if (!IsActiveAndEnabled()) return;
    Ref<GameObject> self(&GetGameObject());
    onDrag.Invoke(e);
    if (self) InvokeUiCalls(calls, *self, nullptr, "Drag");
}

}  // namespace Engine
