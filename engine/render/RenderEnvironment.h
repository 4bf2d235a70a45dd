#pragma once
// Scene data for the world's RenderSettings: ambient light, fog and level-of-detail bias, applied when the
// component becomes enabled (so a scene carries its own look) and again on Apply().
#include "engine/core/Component.h"

namespace Engine {

class RenderEnvironment : public Behaviour {
public:
    Vec3 ambientColor{0.35f, 0.37f, 0.42f};
    bool fog = false;
    Vec3 fogColor{0.6f, 0.68f, 0.75f};
    float fogStart = 50.0f;
    float fogEnd = 300.0f;
    float lodBias = 1.0f;

    void Apply();
    void OnEnable() override { Apply(); }
};

}  // namespace Engine
