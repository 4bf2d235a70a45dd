/*
 * Resolves the mesh name from data once in Awake, keeps name and kind in step afterwards, and
 * lists the component in the world's RenderScene while it is enabled.
 */
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/RenderScene.h"

namespace Engine {

void MeshRenderer::Awake() {
    if (!ParseMeshKind(mesh, kind)) {
        Log::Warning("MeshRenderer on " + GetGameObject().FullPath() + ": unknown mesh '" + mesh + "', using box");
        kind = MeshKind::Box;
        mesh = MeshKindName(kind);
    }
    // Runs after the fields are loaded, so the material's colour and unlit flag replace the
    // component's own.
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

Mat4 MeshRenderer::DrawMatrix() const {
    const Transform& own = GetTransform();
    const Transform* b = bone.Get();
    if (!b) return own.LocalToWorldMatrix();
    // Scale applies first, then rotation, translation and the bone: with local scale 2 and
    // position y = 1, a vertex at y = 0.5 lands at y = 2 in bone space.
    const Mat4 local = glm::scale(glm::translate(Mat4(1.0f), own.LocalPosition()) * glm::mat4_cast(own.LocalRotation()),
                                  own.LocalScale());
    return b->LocalToWorldMatrix() * local;
}

void MeshRenderer::OnEnable() { GetWorld().Slot<RenderScene>().meshes.Add(*this); }
void MeshRenderer::OnDisable() { GetWorld().Slot<RenderScene>().meshes.Remove(*this); }

}  // namespace Engine
