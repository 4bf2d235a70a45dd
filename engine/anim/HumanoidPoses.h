#pragma once
// Procedural humanoid poses by name ("locomotion", "sitCar", "fly", ...). Each is a function of the state's
// normalised time and a few animator parameters; good enough to read on screen, not film quality.
#include <array>
#include <string>

#include "engine/anim/HumanPose.h"

namespace Engine {

enum class PoseParam { Forward, Turn, Jump, JumpLeg, FlyX, FlyZ, SitBlend, InvestigateBlend, IdleBlend, Gun, Count };
constexpr int PoseParamCount = static_cast<int>(PoseParam::Count);

struct PoseInput {
    float phase = 0.0f;  // fraction of the cycle for looping states, normalised time clamped to 0..1 otherwise
    std::array<float, PoseParamCount> params{};
    float Param(PoseParam p) const { return params[static_cast<size_t>(p)]; }
};

class HumanoidPoses {
public:
    // Index of a pose by name; -1 when unknown.
    static int Find(const std::string& name);
    // Writes the pose; false when the pose leaves the body as it is (the "none" pose, or an aim without a gun).
    static bool Evaluate(int pose, const PoseInput& input, HumanPose& out);
    // Animator parameter read for each PoseParam ("Forward", "SitOnBicycleBlend", ...).
    static const char* ParamName(PoseParam p);
};

}  // namespace Engine
