/*
 * Moves the object towards a target by speed times frame time per Update; a new MoveTo replaces
 * target and speed mid-glide.
 */
#include "game/economy/slider/MoveToAnimation.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace App::Shop::Slider {

void MoveToAnimation::MoveTo(const Engine::Vec3& position, float newSpeed) {
    speed = newSpeed;
    target = position;
    running = true;
}

void MoveToAnimation::Update() {
    if (!running) return;
    Engine::Transform& t = GetTransform();
    const Engine::Vec3 gap = target - t.Position();
    const float distance = glm::length(gap);
    const float step = speed * GetWorld().GetTime().DeltaTime();
    // Landing on the target when the step covers the gap prevents overshoot and avoids dividing by
    // a zero distance.
    t.SetPosition(distance <= step ? target : t.Position() + gap * (step / distance));
    const Engine::Vec3 left = target - t.Position();
    if (glm::dot(left, left) < 1e-10f) running = false;
}

}  // namespace App::Shop::Slider
