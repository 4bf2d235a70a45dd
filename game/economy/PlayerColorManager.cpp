/*
 * Puts one material of the list on the suit's parts and remembers its index.
 */
#include "game/economy/PlayerColorManager.h"

#include "engine/render/MeshRenderer.h"

namespace App::Player::ColorManager {

void PlayerColorManager::SetColorIndex(int index) {
    // Checked before colorIndex is stored, so ColorIndex() keeps the last accepted value.
    if (index < 0 || index >= MaterialCount()) return;
    colorIndex = index;
    for (const auto& part : _renderer)
        if (Engine::MeshRenderer* r = part.Get()) r->SetMaterial(materials[static_cast<size_t>(index)].asset);
}

}  // namespace App::Player::ColorManager
