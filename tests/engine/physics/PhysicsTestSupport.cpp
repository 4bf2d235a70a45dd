/*
 * Adds ContactRecorder and StepHook to the shared TypeRegistry, each under its own class name with
 * Behaviour as base.
 */
#include "PhysicsTestSupport.h"

#include "engine/core/TypeRegistry.h"

namespace PhysicsTest {

void RegisterTestTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    r.Register<ContactRecorder>("ContactRecorder").Base<Engine::Behaviour>();
    r.Register<StepHook>("StepHook").Base<Engine::Behaviour>();
}

}  // namespace PhysicsTest
