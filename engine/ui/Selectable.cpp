/*
 * A press counts only if CanAct allows it; a release always clears it.
 */
#include "engine/ui/Selectable.h"

namespace Engine {

void Selectable::OnPointerDown(const PointerEvent&) { pressed = CanAct(); }
void Selectable::OnPointerUp(const PointerEvent&) { pressed = false; }

}  // namespace Engine
