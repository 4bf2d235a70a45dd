#include "game/player/laser.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "game/core/ApplyDamageRedirect.h"
#include "game/core/DamageTypes.h"
#include "game/core/Health.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"

namespace App::Player {

void laser::Burn(Engine::GameObject& target, Health* health, float amount) {
    (void)target;
    if (!health || health->Dead()) return;
    // The one firing is the root of the beam's own hierarchy.
    Engine::Transform* root = GetTransform().Root();
    health->ApplyDamage(amount, DamageTypes::Laser, root ? &root->GetGameObject() : nullptr);
    ++hits;
    damageDealt += amount;
}

void laser::OnTriggerStay(Engine::Collider& other) {
    Engine::GameObject& target = other.GetGameObject();
    Engine::Ref<Engine::GameObject> keep(&target);
    if (target.CompareTag(Tags::Enemy)) Burn(target, target.GetComponent<Health>(), PersonDamage);
    if (!keep) return;
    if (target.Layer() == Layers::Impact)
        if (auto* redirect = target.GetComponent<ApplyDamageRedirect>()) Burn(target, redirect->GetHealth(), ObjectDamage);
    if (!keep) return;
    if (target.CompareTag(Tags::Vehicle) || target.CompareTag(Tags::Lamp)) {
        // Props without a health of their own (a lamp that is only scenery) are simply not burned.
        Health* health = target.GetComponent<Health>();
        if (!health) return;
        Burn(target, health, ObjectDamage);
        if (keep && GetWorld().GetRandom().Value() < 0.5f) target.SendMessage("AddForceVehicle", ShakeForce);
    }
}

void laser::LateUpdate() {
    // The line is drawn along the volume, from the eyes to wherever the beam was stretched.
    if (auto* line = GetComponent<Engine::LineRenderer>()) {
        const Engine::Transform& t = GetTransform();
        line->useWorldSpace = true;
        line->SetPositions({t.Position(), t.TransformPoint(Engine::Vec3(0.0f, 0.0f, 1.0f))});
    }
}

}  // namespace App::Player
