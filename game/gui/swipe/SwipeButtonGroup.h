#pragma once
// A few on-screen touch buttons that hide together while one of them is pressed, so that the finger may slide on
// from them to the camera pad. A button counts when its object is active in the hierarchy; it is shown and hidden
// through the touch controls' visibility of its name.
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class Input;
class TouchButton;
template <class S>
class StructFields;
}  // namespace Engine

namespace App::GUI::SwipeManagement {

class SwipeButtonGroup {
public:
    std::vector<Engine::Ref<Engine::TouchButton>> buttons;

    // Some active button of the group is held by a finger.
    bool Pressed() const;
    // Some active button went down under a finger in this frame (keys and pad buttons that press the same
    // controls do not count: they never hide the buttons).
    bool PressedDown() const;
    // The finger that holds a button of the group; -1 when none does.
    int HoldingFinger() const;
    void Show(Engine::Input& input) const;
    void Hide(Engine::Input& input) const;
    bool ButtonsActive() const;
    // Notes which buttons are held now; called once a frame, after the queries of that frame.
    void Remember();

    static void Describe(Engine::StructFields<SwipeButtonGroup>& fields);

private:
    std::vector<bool> heldBefore;
};

}  // namespace App::GUI::SwipeManagement
