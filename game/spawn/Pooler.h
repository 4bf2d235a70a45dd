#pragma once
// A fixed pool of items placed under it in the scene. Spare items wait, inactive, under the holder object
// "PooledItems"; a popped item is taken out to the scene root, which activates it. The pool never grows by
// itself: it owns the items that were active under it when it was created.
//
// Items are kept by their objects' instance ids, so the random choice of Pop depends only on the world's seed.
#include <cstdint>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace App::Spawn {

template <class T>
class Pooler : public Engine::Behaviour {
public:
    // An item chosen uniformly at random among the spare ones, out at the scene root; nothing when empty.
    virtual T* Pop();
    // Back into the pool, hidden. Pushing an item twice keeps it once; an item from elsewhere is adopted.
    void Push(T* item);
    bool OwningItem(const T* item) const { return item && allItems.count(KeyOf(*item)) > 0; }
    bool IsEmpty() const;
    int PooledCount() const;
    // Every item the pool owns, out or in.
    int Size() const { return static_cast<int>(allItems.size()); }
    Engine::Transform* ParentForUnused() const { return parentForUnused.Get(); }

protected:
    void Awake() override;

    std::map<uint64_t, Engine::Ref<T>> allItems;
    std::map<uint64_t, Engine::Ref<T>> pooledItems;
    Engine::Ref<Engine::Transform> parentForUnused;

private:
    // Components carry no instance id of their own; an item is known by its object's.
    static uint64_t KeyOf(const T& item) { return item.GetGameObject().GetInstanceID(); }
    void ForgetDestroyed();
};

template <class T>
void Pooler<T>::Awake() {
    Engine::GameObject* holder = GetWorld().CreateObject("PooledItems");
    holder->SetActive(false);
    holder->GetTransform().SetParent(&GetTransform(), false);
    parentForUnused.Reset(&holder->GetTransform());
    for (T* item : GetGameObject().template GetComponentsInChildren<T>(false)) {
        allItems.emplace(KeyOf(*item), Engine::Ref<T>(item));
        Push(item);
    }
}

template <class T>
void Pooler<T>::ForgetDestroyed() {
    std::erase_if(pooledItems, [](const auto& entry) { return !entry.second || entry.second->IsDestroying(); });
}

template <class T>
bool Pooler<T>::IsEmpty() const {
    for (const auto& [id, item] : pooledItems)
        if (item && !item->IsDestroying()) return false;
    return true;
}

template <class T>
int Pooler<T>::PooledCount() const {
    int n = 0;
    for (const auto& [id, item] : pooledItems)
        if (item && !item->IsDestroying()) ++n;
    return n;
}

template <class T>
T* Pooler<T>::Pop() {
    ForgetDestroyed();
    if (pooledItems.empty()) return nullptr;
    auto it = pooledItems.begin();
    std::advance(it, GetWorld().GetRandom().Range(0, static_cast<int>(pooledItems.size())));
    T* item = it->second.Get();
    pooledItems.erase(it);
    item->GetTransform().SetParent(nullptr);
    return item;
}

template <class T>
void Pooler<T>::Push(T* item) {
    if (!item || item->IsDestroying()) return;
    const uint64_t id = KeyOf(*item);
    allItems.try_emplace(id, Engine::Ref<T>(item));
    pooledItems.try_emplace(id, Engine::Ref<T>(item));
    if (Engine::Transform* holder = parentForUnused.Get()) item->GetTransform().SetParent(holder);
    else item->GetGameObject().SetActive(false);  // the holder went with a scene being unloaded
}

}  // namespace App::Spawn
