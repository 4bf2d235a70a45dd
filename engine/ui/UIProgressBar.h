#pragma once
// Progress bar of the older widget kit: a 0..1 slider that the player cannot move.
#include "engine/ui/Slider.h"

namespace Engine {

class UIProgressBar : public Slider {
public:
    UIProgressBar() { interactable = false; }
};

}  // namespace Engine
