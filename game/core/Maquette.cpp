/*
 * On Awake a copy of the template is created under this object's parent, given the same local
 * transform, and this object is then destroyed. If the template id is empty, the database is
 * absent or the copy fails, the object stays in the scene.
 */
#include "game/core/Maquette.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"

namespace App {

void Maquette::Awake() {
    if (replacementTemplate.id.empty()) {
        Engine::Log::Warning("Maquette '" + Name() + "' has no replacement template.");
        return;
    }
    Engine::World& world = GetWorld();
    auto* assets = world.GetSystem<Engine::AssetDatabase>();
    if (!assets) {
        Engine::Log::Error("Maquette '" + Name() + "': no asset database in this world.");
        return;
    }
    Engine::Transform& own = GetTransform();
    Engine::GameObject* copy = assets->Instantiate(world, replacementTemplate.id, own.Parent());
    if (!copy) return;  // the asset database has said why
    Engine::Transform& t = copy->GetTransform();
    // Local values are enough because both objects share a parent.
    t.SetLocalPosition(own.LocalPosition());
    t.SetLocalRotation(own.LocalRotation());
    t.SetLocalScale(own.LocalScale());
    // Last, since the lines above still read this object's transform.
    world.Destroy(&GetGameObject());
}

}  // namespace App
