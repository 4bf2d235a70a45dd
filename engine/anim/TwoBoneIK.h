#pragma once
// Inverse kinematics for a limb of two bones (upper arm and forearm, thigh and shin): turns the two joints so
// that the end of the chain reaches a target, keeping the limb bending the way it already bends.
#include "engine/core/Math.h"

namespace Engine {

class Transform;

struct IKGoal {
    Vec3 position{0.0f};
    Quat rotation{1, 0, 0, 0};
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
};

class TwoBoneIK {
public:
    // `bendHint` is a world direction the middle joint should point to when the limb is straight.
    static void Solve(Transform& upper, Transform& lower, Transform& end, const IKGoal& goal, const Vec3& bendHint);
};

}  // namespace Engine
