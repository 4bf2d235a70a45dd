/*
 * Steers in frame updates and moves in physics steps: the first turns the nose, the second sends
 * the body along it. Each frame checks the end of life first, then the timed detonation, then
 * follows or drops the target, and lastly lets a seeker look for a new one.
 */
#include "game/weapons/MoverMissile.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Health.h"
#include "game/core/ServiceLocator.h"
#include "game/weapons/Damage.h"
#include "game/weapons/ProjectileRemoval.h"

namespace App::Weapons {

namespace {
constexpr float GoesOffBeforeEnd = 0.5f;
float Cosine(const Engine::Vec3& a, const Engine::Vec3& b) {
    const float la = glm::length(a), lb = glm::length(b);
    // A zero-length vector gives -1, the worst match, so a target at the missile's own position
    // counts as outside the cone.
    return la > 1e-6f && lb > 1e-6f ? glm::dot(a, b) / (la * lb) : -1.0f;
}
}  // namespace

void MoverMissile::Awake() { launchSpeed = Speed; }

void MoverMissile::OnEnable() {
    Speed = launchSpeed;
    timeCount = GetWorld().GetTime().FrameTime();
    lifeTimer.Run(LifeTime);
    locked = false;
    timetorock = 0;
    wentOff = false;
}

Engine::Vec3 MoverMissile::AimPointOf(const Engine::GameObject& aimed) const {
    // Where attackers aim at a character (its hips), else the object itself.
    if (auto* health = aimed.GetComponent<Health>())
        if (Engine::Transform* bone = health->GetTargetBone()) return bone->Position();
    return aimed.GetTransform().Position();
}

void MoverMissile::Update() {
    Engine::World& world = GetWorld();
    const float now = world.GetTime().FrameTime();
    if (lifeTimer.Done()) {
        lifeTimer.Stop();
        ProjectileRemoval::Remove(GetGameObject());
        return;
    }
    // With the default LifeTime of 5 this comes 4.5 s after launch. Without a Damage part the
    // missile flies on until the life timer removes it.
    if (!wentOff && now >= timeCount + LifeTime - GoesOffBeforeEnd) {
        if (auto* damage = GetComponent<Damage>()) {
            wentOff = true;
            damage->GoOff(damage->Effect);
            return;
        }
    }
    Engine::Transform& self = GetTransform();
    if (Engine::GameObject* aimed = Target.Get()) {
        const Engine::Vec3 to = AimPointOf(*aimed) - self.Position();
        if (glm::length(to) > 1e-4f) {
            const Engine::Quat look = Engine::Math::LookRotation(to);
            // At Damping 3 and a frame of 0.02 s the missile makes 6% of the remaining turn.
            self.SetRotation(Engine::Math::Slerp(self.Rotation(), look, world.GetTime().FrameDeltaTime() * Damping));
        }
        // Measured after this frame's turn. The default 0.5 is a cone of 60 degrees to either side
        // of the nose.
        if (Cosine(to, self.Forward()) < TargetLockDirection) Target.Reset();
    }
    if (Seeker) {
        // The count starts at 0 and runs while it is at most DurationLock, so with 40 the first
        // search falls on the 42nd frame that gets here.
        if (timetorock <= DurationLock) {
            ++timetorock;
        } else if (!Target && !locked) {
            Engine::GameObject* nearest = nullptr;
            // Starting from the lock range does two jobs: farther candidates never pass, and each
            // accepted one narrows the limit to its own distance.
            float nearestDistance = static_cast<float>(DistanceLock);
            for (const std::string& tag : TargetTag)
                for (Engine::GameObject* candidate : ServiceLocator::GetTaggedObjects(tag)) {
                    const Engine::Vec3 to = candidate->GetTransform().Position() - self.Position();
                    const float distance = glm::length(to);
                    if (distance < nearestDistance && Cosine(to, self.Forward()) >= TargetLockDirection) {
                        nearest = candidate;
                        nearestDistance = distance;
                    }
                }
            if (nearest) {
                Target.Reset(nearest);
                locked = true;
            }
        }
    }
    // Losing the target, for whatever reason, frees a seeker to search again.
    if (!Target) locked = false;
}

void MoverMissile::FixedUpdate() {
    Engine::Rigidbody* body = GetComponent<Engine::Rigidbody>();
    if (!body) return;
    const float step = GetWorld().GetTime().DeltaTime();
    // Kept as designed (stored tuning relies on it): the velocity scales with the step length.
    body->SetVelocity(GetTransform().Forward() * Speed * step);
    if (Speed < SpeedMax) Speed += SpeedMult * step;
}

}  // namespace App::Weapons
