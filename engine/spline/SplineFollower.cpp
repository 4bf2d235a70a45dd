/*
 * Advances a distance along the path by speed times frame time and places the object there. Either
 * Update or FixedUpdate does the moving, chosen by `inPhysicsStep`, so a step is never counted
 * twice. Once `finished` is set, movement stops until SetPath or Warp clears it.
 */
#include "engine/spline/SplineFollower.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/spline/SplinePath.h"

namespace Engine {

// Keeps `distance`, so the follower enters the new path as far along as it was on the old one.
void SplineFollower::SetPath(SplinePath* value) {
    path.Reset(value);
    finished = false;
}

void SplineFollower::Warp(float newDistance) {
    distance = std::isfinite(newDistance) ? newDistance : 0.0f;
    finished = false;
    Apply();
}

void SplineFollower::Start() { Apply(); }

void SplineFollower::Update() {
    if (!inPhysicsStep) Advance(GetWorld().GetTime().DeltaTime());
}

void SplineFollower::FixedUpdate() {
    if (inPhysicsStep) Advance(GetWorld().GetTime().DeltaTime());
}

void SplineFollower::Advance(float dt) {
    SplinePath* p = path.Get();
    if (!p || finished) return;
    const float length = p->Length();
    if (length <= 0.0f) return;
    distance += speed * dt;
    if (loop) {
        // On a path of length 10, going from 9.8 to 10.3 continues at 0.3.
        distance = Math::Repeat(distance, length);
    } else if (distance >= length || distance <= 0.0f) {
        // Only the end in the direction of travel counts; a follower still at 0 with positive
        // speed has not arrived.
        const bool atEnd = speed >= 0.0f ? distance >= length : distance <= 0.0f;
        if (atEnd) {
            distance = Math::Clamp(distance, 0.0f, length);
            finished = true;
            // The final pose and `finished` are set before the event, so a handler sees the object
            // at the end and may Warp it to start again.
            Apply();
            OnEnd.Invoke();
            return;
        }
    }
    Apply();
}

void SplineFollower::Apply() {
    SplinePath* p = path.Get();
    if (!p) return;
    Transform& t = GetTransform();
    if (orientToPath) {
        Vec3 tangent = p->TangentAtDistance(distance);
        if (speed < 0.0f) tangent = -tangent;
        Quat heading = Math::LookRotation(tangent);
        // Multiplying on the left turns about the world's up, not the object's own tilted axis.
        if (headingOffset != 0.0f) heading = Math::Euler(0.0f, headingOffset, 0.0f) * heading;
        t.SetPositionAndRotation(p->PointAtDistance(distance), heading);
    } else {
        t.SetPosition(p->PointAtDistance(distance));
    }
}

}  // namespace Engine
