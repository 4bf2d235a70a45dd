#pragma once
// The built-in meshes. Sizes follow the usual unit conventions: box 1 m cube, sphere 1 m across, capsule and
// cylinder 2 m tall and 1 m across, plane 10 m square facing +y; a limb is 1 m long and 0.5 m thick, hanging
// from its joint at the origin down to y = -1, so that a humanoid's bones scale and rotate it about the joint.
#include <string>

namespace Engine {

enum class MeshKind { Box, Sphere, Capsule, Cylinder, Plane, Limb, Quad };
constexpr int MeshKindCount = 7;
// Detail levels of the round meshes; the box, plane and quad have only one.
constexpr int MeshLodCount = 3;

// Accepts the lower-case names ("box", "sphere", ...); false for anything else.
bool ParseMeshKind(const std::string& name, MeshKind& out);
const char* MeshKindName(MeshKind kind);

}  // namespace Engine
