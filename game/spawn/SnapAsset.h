#pragma once
// Designer data of a group snapper: the names of the poses by index, and the stored poses of each object.
#include <string>
#include <vector>

#include "engine/data/DataAsset.h"
#include "game/spawn/SnapGroup.h"
#include "game/spawn/SnappedObject.h"

namespace App::Spawn {

class SnapAsset : public Engine::DataAsset {
public:
    std::vector<std::string> snapNames = {""};
    std::vector<SnapGroup> groups;

    // Stores the pose in the object's group (made when the object has none yet), replacing one of the same index.
    void SaveSnap(const SnapItem& snapItem, SnappedObject& snappedObject);
    // The first group with the object's tid; nullptr for none.
    SnapGroup* TryGetBySnappedObject(SnappedObject& snappedObject);
};

}  // namespace App::Spawn
