/*
 * Enters the core component types in the type registry with their bases, and exposes the two
 * fields of LoadSceneOnStart.
 */
#include "engine/EngineModule.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/data/LoadSceneOnStart.h"

namespace Engine {
void RegisterCoreTypes() {
    auto& r = TypeRegistry::Instance();
    r.Register<Component>("Component").Abstract();
    r.Register<Behaviour>("Behaviour").Base<Component>().Abstract();
    r.Register<Transform>("Transform").Base<Component>();
    // The strings are independent of the C++ names, so renaming a member leaves its registered
    // name unchanged.
    r.Register<LoadSceneOnStart>("LoadSceneOnStart")
        .Base<Behaviour>()
        .Field("scene", &LoadSceneOnStart::scene)
        .Field("buildIndex", &LoadSceneOnStart::buildIndex);
}
}  // namespace Engine
