/*
 * Copies local poses between the scene objects of a group and the snap asset, in both directions.
 * Applying by name only turns the name into its position in snapNames and hands that to the index
 * overload. Objects without a target are skipped.
 */
#include "game/spawn/GroupSnapperScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace App::Spawn {

void GroupSnapperScript::ApplySnap(const std::string& snapName, bool registerUndo) {
    if (SnapAsset* data = snapData.Get())
        for (size_t i = 0; i < data->snapNames.size(); ++i)
            if (data->snapNames[i] == snapName) {
                ApplySnap(static_cast<int>(i), registerUndo);
                return;
            }
    // Reached when no name matched and also when there is no snap asset at all.
    Engine::Log::Error("Snap '" + snapName + "' was not found.");
}

void GroupSnapperScript::ApplySnap(int snapIndex, bool) {
    SnapAsset* data = snapData.Get();
    if (!data) return;
    for (SnappedObject& snapped : snappedObjects) {
        Engine::GameObject* target = snapped.snapTarget.Get();
        SnapGroup* group = target ? data->TryGetBySnappedObject(snapped) : nullptr;
        SnapItem item;
        // A missing target, group or pose skips just this object, so a pose stored for part of the
        // group moves that part.
        if (!group || !group->TryGetByIndex(snapIndex, item)) continue;
        target->GetTransform().SetLocalPosition(item.position);
        target->GetTransform().SetLocalRotation(item.rotation);
    }
}

void GroupSnapperScript::SnapToIndex(int index) {
    SnapAsset* data = snapData.Get();
    if (!data) return;
    for (SnappedObject& snapped : snappedObjects) {
        const Engine::GameObject* target = snapped.snapTarget.Get();
        if (!target) continue;
        const Engine::Transform& t = target->GetTransform();
        data->SaveSnap(SnapItem{index, t.LocalPosition(), t.LocalRotation()}, snapped);
    }
}

}  // namespace App::Spawn
