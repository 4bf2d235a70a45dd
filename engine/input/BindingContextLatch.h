#pragma once
// Which binding context a physical input (a key, a mouse button, a pad button or trigger) speaks for. The
// choice is made when the input goes down: the first of its bindings' contexts that is active then, in the order
// of the bindings, or the base bindings ("") when none is. It holds until the input is let go, so a key held
// while the game switches contexts keeps its meaning (Space held through a landing rises and never jumps).
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Engine {

class BindingContextLatch {
public:
    // Once per poll for every input held in it. `contexts`: the contexts of the bindings naming the input.
    const std::string& Resolve(const std::string& input, const std::vector<std::string>& contexts,
                               const std::set<std::string>& active);
    // Forgets the inputs not resolved since the last call, which were let go.
    void EndPoll();
    void Clear() { chosen.clear(); }

    // Axes (key pairs, sticks) have no press to hold a choice: every poll they speak for the first of their
    // bindings' contexts that is active, in the order of the bindings, or for the base bindings ("").
    static std::string FirstActive(const std::vector<std::string>& contexts, const std::set<std::string>& active);

private:
    struct Choice {
        std::string context;
        bool seen = false;
    };
    std::map<std::string, Choice> chosen;
};

}  // namespace Engine
