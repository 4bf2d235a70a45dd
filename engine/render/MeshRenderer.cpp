#include "engine/render/MeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace Engine {

void MeshRenderer::Awake() {
    if (!ParseMeshKind(mesh, kind)) {
        Log::Warning("MeshRenderer on " + GetGameObject().FullPath() + ": unknown mesh '" + mesh + "', using box");
        kind = MeshKind::Box;
        mesh = MeshKindName(kind);
    }
    if (material) SetMaterial(material.asset);
}

void MeshRenderer::SetMesh(MeshKind value) {
    kind = value;
    mesh = MeshKindName(value);
}

void MeshRenderer::SetMaterial(const std::shared_ptr<Material>& value) {
    material.asset = value;
    if (!value) return;
    color = value->color;
    unlit = value->unlit;
}

void MeshRenderer::OnEnable() { GetWorld().Slot<RenderScene>().meshes.Add(*this); }
void MeshRenderer::OnDisable() { GetWorld().Slot<RenderScene>().meshes.Remove(*this); }

}  // namespace Engine
