#pragma once
// The character's colour: one of the designer's materials, put on the parts of its suit. An index outside the
// list changes nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Material.h"

namespace Engine {
class MeshRenderer;
}

namespace App::Player::ColorManager {

class PlayerColorManager : public Engine::Behaviour {
public:
    // The parts that take the colour.
    std::vector<Engine::Ref<Engine::MeshRenderer>> _renderer;
    std::vector<Engine::AssetRef<Engine::Material>> materials;

    int ColorIndex() const { return colorIndex; }
    void SetColorIndex(int index);
    int MaterialCount() const { return static_cast<int>(materials.size()); }

private:
    int colorIndex = 0;
};

}  // namespace App::Player::ColorManager
