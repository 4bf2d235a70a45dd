#pragma once
// Draws one built-in mesh with the object's transform. Hidden when disabled or when its object is inactive.
// The colour is per instance; assigning a material copies the material's colour.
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

    MeshKind Mesh() const { return kind; }
    void SetMesh(MeshKind value);
    const Vec4& Color() const { return color; }
    void SetColor(const Vec4& value) { color = value; }
    const std::shared_ptr<Material>& GetMaterial() const { return material.asset; }
    void SetMaterial(const std::shared_ptr<Material>& value);
    bool IsUnlit() const { return unlit; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int renderListSlot = -1;

private:
    MeshKind kind = MeshKind::Box;
};

}  // namespace Engine
