#pragma once
// Slider of the older widget kit: the same slider under its old name, fixed to 0..1.
#include "engine/ui/Slider.h"

namespace Engine {

class UISlider : public Slider {};

}  // namespace Engine
