#pragma once
// Shows what a camera renders into its texture (the mini-map, the big map), or any sprite, stretched over the
// widget. `uvRect` picks the part of the picture: x, y, width, height as fractions.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Camera;

class RawImage : public Graphic {
public:
    Ref<Camera> camera;   // its target texture is shown
    std::string sprite;   // used when there is no camera
    Vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void DrawUi(UiPainter& painter, const UiNode& node) override;
};

}  // namespace Engine
