/*
 * Moves the slider on the same object by the tilt of a named axis, once per frame, and notifies
 * its listeners only when the value changes.
 */
#include "game/gui/buttons/ControlSlider.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "game/core/ComponentLookupExtensions.h"

namespace App::GUI {

void ControlSlider::Awake() { slider.Reset(GetComponentSafe<Engine::Slider>(*this)); }

void ControlSlider::Update() {
    Engine::Slider* s = slider.Get();
    if (!s || axis.empty() || fullRangeSeconds <= 0.0f) return;
    const float tilt = GetWorld().Slot<Engine::Input>().GetAxis(axis);
    if (tilt == 0.0f) return;
    const float range = s->maxValue - s->minValue;
    // For a range of 1 over 1.5 s, full tilt moves 0.02 in a 0.03 s frame.
    const float step = tilt * range * GetWorld().GetTime().UnscaledDeltaTime() / fullRangeSeconds;
    // std::clamp needs its bounds in order, and a slider may have them reversed.
    const float next = std::clamp(s->Value() + step, std::min(s->minValue, s->maxValue), std::max(s->minValue, s->maxValue));
    if (next != s->Value()) s->SetValueAndNotify(next);
}

}  // namespace App::GUI
