/*
 * Places the middle joint by triangle geometry, then turns the upper bone to aim at it and the
 * lower bone to aim at the tip. The end bone's own rotation is blended last, since turning its
 * parents also turns it.
 */
#include "engine/anim/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace Engine {

void TwoBoneIK::Solve(Transform& upper, Transform& lower, Transform& end, const IKGoal& goal, const Vec3& bendHint) {
    float wp = Math::Clamp01(goal.positionWeight);
    if (wp > 0.0f) {
        Vec3 a = upper.Position(), b = lower.Position(), c = end.Position();
        Vec3 target = c + (goal.position - c) * wp;
        float lab = Math::Distance(a, b), lbc = Math::Distance(b, c);
        Vec3 toTarget = target - a;
        float dist = Math::Magnitude(toTarget);
        if (lab > Math::Epsilon && lbc > Math::Epsilon && dist > Math::Epsilon) {
            Vec3 dir = toTarget / dist;
            // Keeps the triangle from collapsing to a line: bones of 0.28 and 0.26 allow 0.0201 to
            // 0.5399.
            float reach = std::clamp(dist, std::fabs(lab - lbc) + 1e-4f, lab + lbc - 1e-4f);
            // The bend plane: where the elbow or knee points now, or the hint when the limb is straight.
            Vec3 pole = Math::ProjectOnPlane(b - a, dir);
            if (Math::SqrMagnitude(pole) < 1e-8f) pole = Math::ProjectOnPlane(bendHint, dir);
            if (Math::SqrMagnitude(pole) < 1e-8f) pole = Math::ProjectOnPlane(Math::Forward, dir);
            pole = Math::Normalized(pole);
            // Law of cosines: two bones of 0.42 with reach 0.6 give along 0.3 and out about 0.294.
            float along = (lab * lab - lbc * lbc + reach * reach) / (2.0f * reach);
            float out = std::sqrt(std::max(0.0f, lab * lab - along * along));
            Vec3 mid = a + dir * along + pole * out;
            Vec3 tip = a + dir * reach;
            upper.SetRotation(Math::FromToRotation(b - a, mid - a) * upper.Rotation());
            // Read again because turning the upper bone has moved both joints.
            Vec3 b1 = lower.Position(), c1 = end.Position();
            lower.SetRotation(Math::FromToRotation(c1 - b1, tip - b1) * lower.Rotation());
        }
    }
    float wr = Math::Clamp01(goal.rotationWeight);
    if (wr > 0.0f) end.SetRotation(Math::Slerp(end.Rotation(), goal.rotation, wr));
}

}  // namespace Engine
