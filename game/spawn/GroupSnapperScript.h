#pragma once
// Puts a set of scene objects into one of the named poses stored in its snap data, or stores their current
// local poses under an index. Nothing in the game calls it: designer tooling and bound events do.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/DataAsset.h"
#include "game/spawn/SnapAsset.h"
#include "game/spawn/SnappedObject.h"

namespace App::Spawn {

class GroupSnapperScript : public Engine::Behaviour {
public:
    Engine::AssetRef<SnapAsset> snapData;
    std::vector<SnappedObject> snappedObjects = std::vector<SnappedObject>(1);

    // The pose named so in the snap data; a name it does not list is one error line and nothing moves.
    // `registerUndo` belongs to the editor and does nothing in the game.
    void ApplySnap(const std::string& snapName, bool registerUndo);
    // Every object with a stored pose of that index takes it; the others stay as they are.
    void ApplySnap(int snapIndex, bool registerUndo);
    // Stores each object's current local pose under `index`.
    void SnapToIndex(int index);
};

}  // namespace App::Spawn
