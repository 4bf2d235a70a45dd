/*
 * Turns trigger contacts into an answer about who is in reach. Each contact is matched by tag, its
 * Health is found, and the matching monitor is marked. FixedUpdate advances both monitors, and
 * TargetHealth gives the Health only while the target monitor still holds.
 */
#include "game/core/AttackZone.h"

#include "engine/core/GameObject.h"
#include "game/core/ApplyDamageRedirect.h"
#include "engine/physics/Collider.h"
#include "game/core/Health.h"

namespace App {

Health* AttackZone::HealthOf(Engine::GameObject& go) {
    // A Health on the object itself wins over a redirect.
    if (Health* h = go.GetComponent<Health>()) return h;
    if (ApplyDamageRedirect* redirect = go.GetComponent<ApplyDamageRedirect>()) return redirect->GetHealth();
    return nullptr;
}

Health* AttackZone::TargetHealth() const { return IsIn() ? targetHealth.Get() : nullptr; }

void AttackZone::OnTriggerStay(Engine::Collider& other) { ColliderStayed(other); }

void AttackZone::ColliderStayed(Engine::Component& collider) {
    Engine::GameObject& go = collider.GetGameObject();
    // Tested apart from targetTags, so one collider may mark both monitors.
    if (!primaryTargetTag.empty() && go.CompareTag(primaryTargetTag)) {
        if (Health* h = HealthOf(go)) {
            primaryTargetTrigger.MarkTrigger(&collider);
            primaryTargetHealth.Reset(h);
        }
    }
    for (const std::string& tag : targetTags) {
        if (!go.CompareTag(tag)) continue;
        if (Health* h = HealthOf(go)) {
            targetHealth.Reset(h);
            targetTrigger.MarkTrigger(&collider);
        }
        break;  // the health of a contact is looked up once
    }
}

void AttackZone::Start() { selfDisableTimer.Run(3.0f); }

void AttackZone::Update() {
    if (!selfDisableTimer.Done()) return;
    selfDisableTimer.Stop();
    Engine::Transform* parent = GetTransform().Parent();
    // Three seconds after Start, a zone directly under the root stays on, while one nested deeper
    // switches its object off.
    if (parent && parent != GetTransform().Root()) GetGameObject().SetActive(false);
}

void AttackZone::FixedUpdate() {
    targetTrigger.AdvanceStep();
    primaryTargetTrigger.AdvanceStep();
}

}  // namespace App
