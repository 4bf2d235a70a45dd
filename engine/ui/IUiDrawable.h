#pragma once
// A component that draws itself in the widget pass, at its object's laid-out node.
namespace Engine {

class UiPainter;
struct UiNode;

class IUiDrawable {
public:
    virtual ~IUiDrawable() = default;
    virtual void DrawUi(UiPainter& painter, const UiNode& node) = 0;
};

}  // namespace Engine
