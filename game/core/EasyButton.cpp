/*
 * A press sets the flag and starts the tap timer; a release ends both at once.
 */
#include "game/core/EasyButton.h"

namespace App {

void EasyButton::OnPointerDown(const Engine::PointerEvent&) {
    pressed = true;
    pressedTimer.Run(maxPressedDuration);
}

void EasyButton::OnPointerUp(const Engine::PointerEvent&) {
    pressed = false;
    pressedTimer.Stop();
}

}  // namespace App
