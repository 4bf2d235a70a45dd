#pragma once
// A light. A directional one shines along its transform's +z, and the brightest enabled directional light lights
// the scene. A point light (lamps, siren bars) does not light surfaces; it shows as a glow whose strength follows
// its intensity, which is what makes a flashing light bar read on screen.
#include <string>

#include "engine/core/Component.h"

namespace Engine {

class World;

class Light : public Behaviour {
public:
    std::string kind = "directional";  // or "point" ("type" names the component in scene data)
    Vec3 color{1.0f, 0.96f, 0.9f};
    float intensity = 1.0f;
    float glowSize = 0.6f;  // diameter of a point light's glow at intensity 1, metres

    bool IsDirectional() const { return kind != "point"; }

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
