#pragma once
// Label of the older widget kit; the same as Text under its old name.
#include "engine/ui/Text.h"

namespace Engine {

class UILabel : public Text {};

}  // namespace Engine
