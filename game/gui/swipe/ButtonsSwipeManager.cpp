/*
 * Follows one finger from a button group to the camera pad. Each Update ends a finished swipe,
 * shows the idle groups, looks for a new press and finally stores what is held. The fields swiped,
 * swipedGroup and swipeFinger change together.
 */
#include "game/gui/swipe/ButtonsSwipeManager.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace App::GUI::SwipeManagement {

bool ButtonsSwipeManager::FingerDown(int finger) const {
    if (finger < 0) return false;
    // A touch still listed but ended or cancelled counts as up, as does a finger no longer listed.
    for (const Engine::Touch& t : GetWorld().Slot<Engine::Input>().Touches())
        if (t.fingerId == finger) return t.phase != Engine::TouchPhase::Ended && t.phase != Engine::TouchPhase::Canceled;
    return false;
}

void ButtonsSwipeManager::EndSwipe() {
    Engine::Input& input = GetWorld().Slot<Engine::Input>();
    // The index is checked because buttonGroups is public and may have shrunk; the state and the
    // pad are reset either way.
    if (swiped && swipedGroup >= 0 && swipedGroup < static_cast<int>(buttonGroups.size()))
        buttonGroups[static_cast<size_t>(swipedGroup)].Show(input);
    swiped = false;
    swipedGroup = -1;
    swipeFinger = -1;
    input.SetAcceptsSlideIn(CameraPad, false);
}

void ButtonsSwipeManager::Update() {
    Engine::Input& input = GetWorld().Slot<Engine::Input>();
    const int count = static_cast<int>(buttonGroups.size());
    if (swiped && swipedGroup < count && !FingerDown(swipeFinger) &&
        !buttonGroups[static_cast<size_t>(swipedGroup)].Pressed())
        EndSwipe();
    for (int i = 0; i < count; ++i) {
        const SwipeButtonGroup& group = buttonGroups[static_cast<size_t>(i)];
        if (!(swiped && i == swipedGroup) && group.ButtonsActive()) group.Show(input);
    }
    for (int i = 0; i < count; ++i) {
        SwipeButtonGroup& group = buttonGroups[static_cast<size_t>(i)];
        if (!group.PressedDown()) continue;
        // Only one group is tracked, so the old one must reappear before the new one takes over.
        if (swiped && swipedGroup != i && swipedGroup < count) buttonGroups[static_cast<size_t>(swipedGroup)].Show(input);
        swiped = true;
        swipedGroup = i;
        // Read before Hide, since a hidden button lets go of its finger.
        swipeFinger = group.HoldingFinger();
        group.Hide(input);
        input.SetAcceptsSlideIn(CameraPad, true);
        break;
    }
    for (SwipeButtonGroup& group : buttonGroups) group.Remember();
}

void ButtonsSwipeManager::OnDisable() {
    if (swiped) EndSwipe();
}

}  // namespace App::GUI::SwipeManagement
