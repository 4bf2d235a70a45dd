/*
 * Converts between mesh names and enum values through one table, so both directions agree.
 */
#include "engine/render/MeshKind.h"

namespace Engine {

namespace {
// Must keep the enum's order: index 3 is both "cylinder" and MeshKind::Cylinder.
const char* const kNames[MeshKindCount] = {"box", "sphere", "capsule", "cylinder", "plane", "limb", "quad"};
}

bool ParseMeshKind(const std::string& name, MeshKind& out) {
    for (int i = 0; i < MeshKindCount; ++i) {
        if (name == kNames[i]) {
            out = static_cast<MeshKind>(i);
            return true;
        }
    }
    return false;
}

const char* MeshKindName(MeshKind kind) {
    const int i = static_cast<int>(kind);
    return i >= 0 && i < MeshKindCount ? kNames[i] : "?";
}

}  // namespace Engine
