#pragma once
// Project-wide data from assets/project.json: tags, layer names, the layer collision matrix, the scenes of the
// build in build-index order and the physics step. Applied to a world before any scene loads. The matrix starts
// with every pair of layers colliding; "ignoreCollisions" lists pairs that never do, and "collidesOnlyWith" gives
// a layer the only layers it meets (a trigger that senses a few kinds of objects meets nothing else).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class World;

struct ProjectSettings {
    std::vector<std::string> tags;
    std::array<std::string, 32> layers{};
    // Bit j of collisionMask[i] set when layers i and j collide; everything collides by default.
    std::array<uint32_t, 32> collisionMask{};
    std::vector<std::string> scenes;
    float fixedDeltaTime = 0.02f;
    int maxStepsPerFrame = 8;

    ProjectSettings() { collisionMask.fill(0xffffffffu); }
    bool LayersCollide(int a, int b) const;
    void SetLayersCollide(int a, int b, bool collide);
    // Reads the file; problems are logged and the defaults kept. False if the file is unusable.
    bool Load(const std::string& path);
    void ApplyTo(World& world) const;
    int SceneIndex(const std::string& name) const;  // -1 when not in the build
};

}  // namespace Engine
