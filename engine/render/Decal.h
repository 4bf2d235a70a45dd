#pragma once
// A flat mark lying on the surface under the object (its local x-z plane): blood splashes, burn marks. The
// outline is a ragged disc drawn from `seed`. A decal that waits for ignition stays invisible until Ignite();
// one with a lifetime fades out over its last `fadeTime` seconds and then disables itself.
#include "engine/core/Component.h"

namespace Engine {

class Decal : public Behaviour {
public:
    float size = 1.0f;  // diameter, metres
    Vec4 color{0.45f, 0.0f, 0.0f, 0.9f};
    float lifetime = 0.0f;  // 0: stays
    float fadeTime = 1.0f;
    bool waitForIgnition = false;
    int seed = 0;

    void Ignite();
    bool IsIgnited() const { return ignited; }
    bool IsVisible() const { return !waitForIgnition || ignited; }
    // Current opacity factor 0..1 (fade in after ignition, fade out at the end of the lifetime).
    float Opacity() const;
    float Age() const { return age; }
    // Ignites every decal waiting for ignition below root (inactive ones included).
    static int IgniteInChildren(GameObject& root);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    int renderListSlot = -1;

private:
    bool ignited = false;
    float age = 0.0f;
};

}  // namespace Engine
