#pragma once
// The ears of the scene, usually on the main camera; the first active one is used. The master volume lives with
// the world's audio system and is reached through the static helpers.
#include "engine/core/Component.h"

namespace Engine {

class World;

class AudioListener : public Behaviour {
public:
    static float MasterVolume(World& world);
    static void SetMasterVolume(World& world, float volume);
};

}  // namespace Engine
