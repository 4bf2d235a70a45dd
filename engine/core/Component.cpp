/*
 * Forwards a component's calls to its game object and its world, which keeps the timers and
 * routines. Most of them therefore need the owner to be set; SetEnabled and IsActiveAndEnabled
 * also work without one.
 */
#include "engine/core/Component.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace Engine {

Transform& Component::GetTransform() const { return gameObject->GetTransform(); }
World& Component::GetWorld() const { return gameObject->GetWorld(); }
const std::string& Component::Name() const { return gameObject->Name(); }
// typeid on the dereferenced object gives the most derived type, not Component.
std::string Component::TypeName() const { return TypeRegistry::Instance().NameOf(std::type_index(typeid(*this))); }

// An override that doesn't call this version cuts off the three callbacks below.
void Behaviour::OnTriggerContact(TriggerPhase phase, Collider& own, Collider& other) {
    switch (phase) {
        case TriggerPhase::Enter: OnTriggerEnter(other); break;
        case TriggerPhase::Stay: OnTriggerStay(other); break;
        case TriggerPhase::Exit: OnTriggerExit(other); break;
    }
}

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    // Stored before the world is told, so that it sees the new state; without an owner only the
    // flag changes.
    enabled = value;
    if (gameObjectPtr()) GetWorld().OnBehaviourEnabledChanged(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled && gameObjectPtr() && GetGameObject().ActiveInHierarchy() && !IsDestroying();
}

// The rate of -1 marks a call that doesn't repeat.
void Behaviour::Invoke(const std::string& method, float delay) { GetWorld().ScheduleInvoke(*this, method, delay, -1.0f); }
void Behaviour::InvokeRepeating(const std::string& method, float delay, float repeatRate) {
    GetWorld().ScheduleInvoke(*this, method, delay, repeatRate);
}
void Behaviour::CancelInvoke(const std::string& method) { GetWorld().CancelInvoke(*this, method); }
bool Behaviour::IsInvoking(const std::string& method) const { return GetWorld().IsInvoking(*this, method); }
int Behaviour::StartRoutine(std::function<bool()> step) { return GetWorld().StartRoutine(*this, std::move(step)); }
// Only the id is passed on, not the behaviour it belongs to.
void Behaviour::StopRoutine(int id) { GetWorld().StopRoutine(id); }
void Behaviour::StopAllRoutines() { GetWorld().StopRoutines(*this); }

}  // namespace Engine
