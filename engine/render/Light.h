#pragma once
// A directional light shining along its transform's +z. The brightest enabled one lights the scene; the others
// are ignored (the game has one sun; sirens change intensities of lights it never needs to cast).
#include "engine/core/Component.h"

namespace Engine {

class World;

class Light : public Behaviour {
public:
    Vec3 color{1.0f, 0.96f, 0.9f};
    float intensity = 1.0f;

    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }
    const Vec3& Color() const { return color; }
    void SetColor(const Vec3& value) { color = value; }

    // The light that lights the scene, or null.
    static Light* Sun(World& world);

    void OnEnable() override;
    void OnDisable() override;

    int renderListSlot = -1;
};

}  // namespace Engine
