/*
 * Remembers for a held input the binding context picked at its first Resolve, and hands the same
 * one back until a poll passes without that input. Resolve marks an entry as seen and EndPoll
 * sweeps the unmarked ones, so EndPoll has to follow the Resolve calls of its poll.
 */
#include "engine/input/BindingContextLatch.h"

namespace Engine {

const std::string& BindingContextLatch::Resolve(const std::string& input, const std::vector<std::string>& contexts,
                                                const std::set<std::string>& active) {
    auto it = chosen.find(input);
    if (it == chosen.end()) {
        Choice choice;
        for (const std::string& c : contexts)
            if (!c.empty() && active.count(c)) {
                choice.context = c;
                break;
            }
        // An empty choice is stored too, so a context that turns active later does not take over a
        // held input.
        it = chosen.emplace(input, std::move(choice)).first;
    }
    it->second.seen = true;
    return it->second.context;
}

std::string BindingContextLatch::FirstActive(const std::vector<std::string>& contexts,
                                             const std::set<std::string>& active) {
    for (const std::string& c : contexts)
        if (!c.empty() && active.count(c)) return c;
    return {};
}

void BindingContextLatch::EndPoll() {
    for (auto it = chosen.begin(); it != chosen.end();) {
        if (!it->second.seen) {
            it = chosen.erase(it);
        } else {
            it->second.seen = false;
            ++it;
        }
    }
}

}  // namespace Engine
