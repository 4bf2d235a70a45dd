#pragma once
// A designer list of sound clips (clip ids, "synth:scream:3" and the like) from which one is drawn at random.
// Data asset: {"type": "AudioClipsAsset", "fields": {"clips": [...]}}.
#include <string>
#include <vector>

#include "engine/data/DataAsset.h"

namespace Engine {
class Random;
}

namespace App {

class AudioClipsAsset : public Engine::DataAsset {
public:
    std::vector<std::string> clips;

    // Empty when the list is.
    std::string GetRandomClip(Engine::Random& random) const;
};

}  // namespace App
