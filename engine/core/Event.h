#pragma once
// Multicast callback owned by its publisher. Subscribe returns a token; a subscriber detaches with it when it is
// disabled or destroyed. A subscription made with an owner Ref is skipped (and dropped) once the owner is gone,
// so a callback never reaches a destroyed subscriber even if it forgot to detach.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    int Subscribe(Handler handler) { return Add(std::move(handler), {}, false); }
    int Subscribe(const Object* owner, Handler handler) {
        return Add(std::move(handler), owner ? owner->weak_from_this() : std::weak_ptr<const Object>(), owner != nullptr);
    }
    void Unsubscribe(int token) {
        for (auto& e : entries)
            if (e.token == token) e.handler = nullptr;
    }
    void Clear() { entries.clear(); }
    bool Empty() const {
        for (auto& e : entries)
            if (e.handler) return false;
        return true;
    }
    int Count() const {
        int n = 0;
        for (auto& e : entries)
            if (e.handler && (!e.owned || !e.owner.expired())) ++n;
        return n;
    }

    void Invoke(Args... args) {
        // Handlers added during the call run from the next call on; removed ones are skipped at once.
        size_t n = entries.size();
        ++depth;
        for (size_t i = 0; i < n && i < entries.size(); ++i) {
            if (!entries[i].handler) continue;
            if (entries[i].owned && entries[i].owner.expired()) {
                entries[i].handler = nullptr;
                continue;
            }
            Handler h = entries[i].handler;
            h(args...);
        }
        --depth;
        if (depth == 0) Compact();
    }

private:
    struct Entry {
        int token;
        Handler handler;
        std::weak_ptr<const Object> owner;
        bool owned;
    };
    int Add(Handler handler, std::weak_ptr<const Object> owner, bool owned) {
        int token = nextToken++;
        entries.push_back({token, std::move(handler), std::move(owner), owned});
        return token;
    }
    void Compact() {
        std::erase_if(entries, [](const Entry& e) { return !e.handler; });
    }
    std::vector<Entry> entries;
    int nextToken = 1;
    int depth = 0;
};

}  // namespace Engine
