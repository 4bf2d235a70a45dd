#pragma once
// Fire-once flags for animation events: an event can be delivered more than once within one playthrough of an
// animation (blending, looping back), and the handler must act only on the first delivery.
#include <cstddef>
#include <vector>

namespace App {

class AnimatorEventBugFix {
public:
    explicit AnimatorEventBugFix(int size) : eventFired(size > 0 ? static_cast<size_t>(size) : 0, false) {}

    // False when the flag was already set (or the index is out of range); otherwise sets it and returns true.
    bool SetFiredAndTest(int eventIndex);
    void Clear();

private:
    std::vector<bool> eventFired;
};

}  // namespace App
