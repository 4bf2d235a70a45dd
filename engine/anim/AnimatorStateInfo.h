#pragma once
// What an animator layer reports about its current or next state. A layer that is not in a transition reports
// an empty next state (all hashes 0).
#include <string>

#include "engine/anim/AnimatorHash.h"

namespace Engine {

struct AnimatorStateInfo {
    int fullPathHash = 0;   // hash of "Layer.State"
    int shortNameHash = 0;  // hash of "State"
    float normalizedTime = 0.0f;  // whole part = completed cycles; keeps growing past 1 on non-looping states
    float length = 0.0f;          // seconds of one cycle at speed 1
    float speed = 0.0f;           // the state's playback speed (state speed times its speed parameter)
    bool loop = false;

    bool IsName(const std::string& name) const {
        int h = AnimatorHash(name);
        return fullPathHash != 0 && (h == fullPathHash || h == shortNameHash);
    }
};

}  // namespace Engine
