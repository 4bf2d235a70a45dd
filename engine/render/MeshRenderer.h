#pragma once
// Draws one built-in mesh with the object's transform. Hidden when disabled or when its object is inactive.
// The colour is per instance; assigning a material copies the material's colour.
// With `bone` set the mesh is a rigid skin part: it is drawn at the bone's world pose times its own object's
// local pose (position, rotation, scale relative to the bone), wherever its object sits in the hierarchy. A
// character keeps all its look parts under one holder this way, to be shown and hidden together, while each
// part moves with its bone; the holder's own pose plays no part.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKind.h"

namespace Engine {

class MeshRenderer : public Behaviour {
public:
    // Designer fields.
    std::string mesh = "box";
    Vec4 color{1.0f};
    AssetRef<Material> material;
    bool unlit = false;
    Ref<Transform> bone;

    MeshKind Mesh() const { return kind; }
    void SetMesh(MeshKind value);
    const Vec4& Color() const { return color; }
    void SetColor(const Vec4& value) { color = value; }
    const std::shared_ptr<Material>& GetMaterial() const { return material.asset; }
    void SetMaterial(const std::shared_ptr<Material>& value);
    bool IsUnlit() const { return unlit; }
    // Where the mesh is drawn this frame (see `bone`).
    Mat4 DrawMatrix() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int renderListSlot = -1;

private:
    MeshKind kind = MeshKind::Box;
};

}  // namespace Engine
