#pragma once
// An on-screen stick. As a stick, the finger's offset from the centre over `radius` gives the two axes in -1..1
// (the knob follows the finger); as a pad (`pad`), the finger's movement each frame times `padScale` per canvas
// unit gives them, for swiping the view. While held it also reads as the button of its name.
#include <string>

#include "engine/ui/TouchControl.h"

namespace Engine {

class Joystick : public TouchControl {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    float radius = 0.0f;      // canvas units; 0: half the widget's smaller side
    float deadZone = 0.0f;    // fraction of the radius
    bool dynamicCenter = false;  // the centre is where the finger went down
    bool pad = false;
    float padScale = 0.1f;
    Vec4 knobColor{1.0f, 1.0f, 1.0f, 0.8f};
    std::string knobSprite;

    Vec2 Value() const { return value; }

    void FingerDown(int fingerId, Vec2 position, const UiNode& node) override;
    void FingerMove(Vec2 position, Vec2 delta, const UiNode& node) override;
    void FingerUp() override;
    void Report(std::map<std::string, bool>& buttons, std::map<std::string, float>& axes) const override;
    void DrawUi(UiPainter& painter, const UiNode& node) override;

private:
    float RadiusPixels(const UiNode& node) const;
    void FromPosition(Vec2 position, const UiNode& node);
    Vec2 value{0.0f};
    Vec2 center{0.0f};
    Vec2 padDelta{0.0f};  // movement collected since the last report
    mutable bool padReported = false;
};

}  // namespace Engine
