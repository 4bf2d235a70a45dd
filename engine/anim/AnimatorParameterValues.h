#pragma once
// The live values of one animator's parameters, in the controller's parameter order.
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace Engine {

struct AnimatorParameterValue {
    float number = 0.0f;  // float value, int value, or 1/0 for bools and triggers
    float dampVelocity = 0.0f;  // carried between damped float writes
};

class AnimatorParameterValues {
public:
    void Reset(const AnimatorController& controller);
    bool Test(const AnimatorConditionSpec& c) const;
    void Apply(const ParameterWrite& w, const AnimatorController& controller);
    float Number(int index) const { return index >= 0 ? values[index].number : 0.0f; }

    std::vector<AnimatorParameterValue> values;
};

}  // namespace Engine
