/*
 * Registers the probe types with the type registry, so that scene data can build them by name and
 * messages reach their methods.
 */
#include "Probe.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"

namespace TestSupport {

void RegisterProbes() {
    auto& r = Engine::TypeRegistry::Instance();
    r.Register<Probe>("Probe")
        .Base<Engine::Behaviour>()
        .Field("label", &Probe::label)
        .Method("Ping", &Probe::Ping)
        .Method("Hit", &Probe::Hit);
    r.Register<EarlyProbe>("EarlyProbe").Base<Probe>().Order(-100);
}

}  // namespace TestSupport
