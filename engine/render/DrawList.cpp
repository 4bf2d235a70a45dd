/*
 * Prepares the fixed array of batches for a new frame and counts what has been filled in.
 */
#include "engine/render/DrawList.h"

namespace Engine {

void DrawList::Reset() {
    for (size_t i = 0; i < batches.size(); ++i) {
        MeshBatch& b = batches[i];
        const int index = static_cast<int>(i);
        // Undoes BatchIndex: the remainder by 2 is unlit, then comes the detail level, then the
        // mesh. Both must change together.
        b.unlit = (index % 2) == 1;
        b.lod = (index / 2) % MeshLodCount;
        b.mesh = static_cast<MeshKind>(index / 2 / MeshLodCount);
        b.instances.clear();  // keeps capacity: no allocation in steady state
    }
    effects.clear();
    meshesConsidered = 0;
    meshesCulled = 0;
}

int DrawList::InstanceCount() const {
    int n = 0;
    for (const MeshBatch& b : batches) n += static_cast<int>(b.instances.size());
    return n;
}

int DrawList::BatchCount() const {
    int n = 0;
    for (const MeshBatch& b : batches) n += b.instances.empty() ? 0 : 1;
    return n;
}

}  // namespace Engine
