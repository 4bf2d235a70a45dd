#pragma once
// Covers a body's look with fire: while enabled, every mesh part below the given object glows and flickers in
// the colours of flames and chars little by little; removing the mesh gives the parts their own colours back.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class MeshRenderer;
}

namespace App::Particles {

class MeshFlames : public Engine::Behaviour {
public:
    Engine::Vec4 flameColor{1.0f, 0.42f, 0.06f, 1.0f};
    Engine::Vec4 charColor{0.07f, 0.05f, 0.04f, 1.0f};
    // Seconds of fire until the parts are as dark as they get.
    float charDuration = 9.0f;

    // Takes the mesh parts below `mesh` (inactive ones included); the previous mesh gets its colours back.
    void SetMesh(Engine::GameObject* mesh);
    void RemoveMesh();
    bool HasMesh() const { return !parts.empty(); }

    void Update() override;
    void OnDisable() override;

private:
    struct Part {
        Engine::Ref<Engine::MeshRenderer> renderer;
        Engine::Vec4 own{1.0f};
    };
    void Restore();

    std::vector<Part> parts;
    float burning = 0.0f;
};

}  // namespace App::Particles
