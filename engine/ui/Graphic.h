#pragma once
// Base of the widgets that draw: a colour and whether the pointer can hit them. A disabled graphic neither draws
// nor blocks the pointer.
#include "engine/core/Component.h"
#include "engine/ui/IUiDrawable.h"

namespace Engine {

class Graphic : public Behaviour, public IUiDrawable {
public:
    Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;

    const Vec4& Color() const { return color; }
    void SetColor(const Vec4& value) { color = value; }
};

}  // namespace Engine
