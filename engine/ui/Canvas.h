#pragma once
// Root of a widget tree. Fills the screen; its widgets are laid out in canvas units, scaled to pixels either by
// a reference resolution or by the screen's density. Canvases draw in ascending sort order (later on top).
// The first canvas to update in a frame runs the frame's pointer and touch handling for all of them, early in the
// frame, so handlers run before the game's own Update.
#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace Engine {

class Input;

class Canvas : public Behaviour {
public:
    int sortOrder = 0;
    float scaleFactor = 1.0f;
    // Width and height the layout was made for; (0, 0) scales by density instead.
    Vec2 referenceResolution{0.0f};
    float matchWidthOrHeight = 0.5f;  // 0: scale with width, 1: with height
    float referenceDpi = 160.0f;      // density at which one canvas unit is one pixel; 0 ignores density

    // Pixels per canvas unit for a screen.
    float ScaleFor(int screenWidth, int screenHeight, float density) const;

    void Update() override;
    // An enabled canvas on an active object is in its world's UiSystem list of canvases.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
