/*
 * Draws one clip by random index, with an empty list answered before any draw.
 */
#include "game/gui/AudioClipsAsset.h"

#include "engine/core/Random.h"

namespace App {

std::string AudioClipsAsset::GetRandomClip(Engine::Random& random) const {
    if (clips.empty()) return {};
    return clips[static_cast<size_t>(random.Range(0, static_cast<int>(clips.size())))];
}

}  // namespace App
