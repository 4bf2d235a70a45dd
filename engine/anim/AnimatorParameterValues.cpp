/*
 * Stores every parameter as one float, whatever its type, and tests and writes it by that
 * parameter's type or the condition's mode. Reset must run before Test or Apply, which index the
 * values by controller parameter index.
 */
#include "engine/anim/AnimatorParameterValues.h"

#include <cmath>

namespace Engine {

void AnimatorParameterValues::Reset(const AnimatorController& controller) {
    // Also zeroes the damping velocity of every value.
    values.assign(controller.parameters.size(), {});
    for (size_t i = 0; i < values.size(); ++i) {
        const auto& p = controller.parameters[i];
        switch (p.type) {
            case AnimatorParameterType::Float: values[i].number = p.defaultFloat; break;
            case AnimatorParameterType::Int: values[i].number = static_cast<float>(p.defaultInt); break;
            case AnimatorParameterType::Bool: values[i].number = p.defaultBool ? 1.0f : 0.0f; break;
            case AnimatorParameterType::Trigger: values[i].number = 0.0f; break;
        }
    }
}

bool AnimatorParameterValues::Test(const AnimatorConditionSpec& c) const {
    float v = values[c.parameter].number;
    switch (c.mode) {
        case AnimatorConditionMode::Greater: return v > c.threshold;
        case AnimatorConditionMode::Less: return v < c.threshold;
        // Ints are held as floats, so both sides are rounded before comparing; 2.4 equals 2.
        case AnimatorConditionMode::Equals: return std::lround(v) == std::lround(c.threshold);
        case AnimatorConditionMode::NotEquals: return std::lround(v) != std::lround(c.threshold);
        case AnimatorConditionMode::True:
        case AnimatorConditionMode::Trigger: return v != 0.0f;
        case AnimatorConditionMode::False: return v == 0.0f;
    }
    return false;
}

void AnimatorParameterValues::Apply(const ParameterWrite& w, const AnimatorController& controller) {
    const auto& p = controller.parameters[w.parameter];
    float v = w.value;
    if (p.type == AnimatorParameterType::Int) v = std::round(v);
    else if (p.type != AnimatorParameterType::Float) v = v != 0.0f ? 1.0f : 0.0f;
    values[w.parameter].number = v;
}

}  // namespace Engine
