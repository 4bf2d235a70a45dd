#pragma once
// Lets a finger that presses one of the touch buttons of a group slide on to the camera pad: the group hides while
// that finger stays down and "CameraPad" accepts fingers sliding in from outside; when the finger is lifted the
// group shows again and the pad takes only fingers that begin on it. Of two groups pressed in the same frame the
// first in `buttonGroups` order is the one swiped.
// A hidden touch button lets go of its finger, so the manager follows the finger itself from the press on.
#include <vector>

#include "engine/core/Component.h"
#include "game/gui/swipe/SwipeButtonGroup.h"

namespace App::GUI::SwipeManagement {

class ButtonsSwipeManager : public Engine::Behaviour {
public:
    static constexpr const char* CameraPad = "CameraPad";

    std::vector<SwipeButtonGroup> buttonGroups;
    // Index of the swiped group in buttonGroups; -1 when none.
    int swipedGroup = -1;
    bool swiped = false;

    void Update() override;
    void OnDisable() override;

private:
    bool FingerDown(int finger) const;
    void EndSwipe();

    int swipeFinger = -1;
};

}  // namespace App::GUI::SwipeManagement
