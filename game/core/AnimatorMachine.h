/*
 * Tells whether any state of a set is current or coming next by asking them in turn and stopping
 * at the first match.
 */
#pragma once
// A group of animation states recognised as one ("any of the attack states").
#include <vector>

#include "game/core/AnimatorState.h"

namespace App {

class AnimatorMachine {
public:
    explicit AnimatorMachine(std::vector<AnimatorState> states) : states(std::move(states)) {}

    // An empty group is never running.
    bool Running() const {
        for (const auto& s : states)
            if (s.Running()) return true;
        return false;
    }
    bool RunningNext() const {
        for (const auto& s : states)
            if (s.RunningNext()) return true;
        return false;
    }
    // A transition into the group or out of it counts, since either end may match.
    bool RunningNowOrNext() const {
        for (const auto& s : states)
            if (s.RunningNowOrNext()) return true;
        return false;
    }
    const std::vector<AnimatorState>& States() const { return states; }

private:
    std::vector<AnimatorState> states;
};

}  // namespace App
