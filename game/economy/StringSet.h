#pragma once
// A set of strings that enumerates in insertion order, so that a saved set reads back in the order it was built.
#include <algorithm>
#include <string>
#include <vector>

namespace App::SaveSystem {

class StringSet {
public:
    StringSet() = default;
    StringSet(std::initializer_list<std::string> items) {
        for (const auto& s : items) Add(s);
    }
    bool Add(const std::string& value) {
        if (Contains(value)) return false;
        items.push_back(value);
        return true;
    }
    bool Remove(const std::string& value) {
        auto it = std::find(items.begin(), items.end(), value);
        if (it == items.end()) return false;
        items.erase(it);
        return true;
    }
    bool Contains(const std::string& value) const { return std::find(items.begin(), items.end(), value) != items.end(); }
    void Clear() { items.clear(); }
    int Count() const { return static_cast<int>(items.size()); }
    bool Empty() const { return items.empty(); }
    const std::vector<std::string>& Items() const { return items; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    bool operator==(const StringSet& other) const = default;

private:
    std::vector<std::string> items;
};

}  // namespace App::SaveSystem
