#pragma once
// An on-screen button: held while a finger is on it; reads in Input as the button of its name.
#include "engine/ui/TouchControl.h"

namespace Engine {

class TouchButton : public TouchControl {};

}  // namespace Engine
