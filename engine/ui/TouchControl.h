#pragma once
// Base of the on-screen touch controls. A control is addressed by its name (the object's name unless
// `controlName` is set), is shown and hit only while Input::IsVisible(name), takes the fingers that begin on it
// (or slide onto it when Input::AcceptsSlideIn(name)) and reports what it holds into Input as the widget kit's
// source. A control that is hidden, disabled or gone lets go of its finger and reports released.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/IUiDrawable.h"

namespace Engine {

class Input;
struct UiNode;

class TouchControl : public Behaviour, public IUiDrawable {
public:
    std::string controlName;
    std::string normalSprite;
    std::string pressedSprite;
    Vec4 normalColor{1.0f, 1.0f, 1.0f, 0.5f};
    Vec4 pressedColor{1.0f, 1.0f, 1.0f, 0.85f};

    const std::string& ControlName() const;
    bool IsHeld() const { return finger >= 0; }
    bool IsShown(const Input& input) const;
    void SetSprites(const std::string& normal, const std::string& pressed) {
        normalSprite = normal;
        pressedSprite = pressed;
    }

    // Driven by the widget system.
    virtual void FingerDown(int fingerId, Vec2 position, const UiNode& node);
    virtual void FingerMove(Vec2 position, Vec2 delta, const UiNode& node) {}
    virtual void FingerUp();
    // Adds what the control reports this frame (buttons held, axis values).
    virtual void Report(std::map<std::string, bool>& buttons, std::map<std::string, float>& axes) const;
    int Finger() const { return finger; }

    void OnDisable() override { FingerUp(); }
    void DrawUi(UiPainter& painter, const UiNode& node) override;

private:
    int finger = -1;
};

}  // namespace Engine
