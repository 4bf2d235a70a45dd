#include "engine/EngineModule.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Transform.h"

namespace Engine {
void RegisterCoreTypes() {
    auto& r = TypeRegistry::Instance();
    r.Register<Component>("Component").Abstract();
    r.Register<Behaviour>("Behaviour").Base<Component>().Abstract();
    r.Register<Transform>("Transform").Base<Component>();
}
}  // namespace Engine
