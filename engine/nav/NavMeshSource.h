#pragma once
// Static geometry that the navigation mesh is built from: a box or a triangle list in the object's local
// space, with the navigation area its walkable surfaces get. Area 1 marks solid geometry that blocks agents
// but is never walked on; areas above 15 are not supported (areas travel as 16 polygon flags).
// A box standing upright (its up axis the world's) is solid: nothing inside it is walkable, whatever lies under
// it, and only its top can be. A tilted box, like a triangle list, is its surfaces only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/nav/NavBuildInput.h"

namespace Engine {

class NavMeshSource : public Component {
public:
    enum Shape { Box = 0, Mesh = 1 };
    static constexpr int NotWalkableArea = 1;
    static constexpr int MaxArea = 15;
    // A box whose up axis is within about a degree of the world's is upright.
    static constexpr float UprightCosine = 0.9998f;

    int shape = Box;
    Vec3 center{0.0f};
    Vec3 size{1.0f};
    std::vector<Vec3> vertices;
    std::vector<int> triangles;  // three vertex indices per triangle
    int area = 0;

    // Appends this source's triangles in world space; one log line and nothing appended for bad data.
    void AppendTriangles(std::vector<float>& verts, std::vector<int>& tris, std::vector<unsigned char>& areas) const;
    // The solid volume of an upright box, in world space; false for other shapes and for tilted boxes.
    bool Solid(NavSolid& solid) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Engine
