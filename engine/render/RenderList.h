#pragma once
// The enabled, active components of one kind, kept by their own OnEnable/OnDisable so that the renderer never
// walks the scene. Each member remembers its slot (`renderListSlot`, owned by this list) for constant-time
// removal; entries are weak references and a dead one is skipped.
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

template <class T>
class RenderList {
public:
    void Add(T& item) {
        if (item.renderListSlot >= 0) return;
        item.renderListSlot = static_cast<int>(items.size());
        items.emplace_back(&item);
    }
    void Remove(T& item) {
        const int slot = item.renderListSlot;
        if (slot < 0 || slot >= static_cast<int>(items.size())) return;
        item.renderListSlot = -1;
        if (slot != static_cast<int>(items.size()) - 1) {
            items[static_cast<size_t>(slot)] = items.back();
            if (T* moved = items[static_cast<size_t>(slot)].Get()) moved->renderListSlot = slot;
        }
        items.pop_back();
    }
    // Calls fn(T&) for every live entry.
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const Ref<T>& r : items)
            if (T* t = r.Get()) fn(*t);
    }
    size_t Size() const { return items.size(); }

private:
    std::vector<Ref<T>> items;
};

}  // namespace Engine
