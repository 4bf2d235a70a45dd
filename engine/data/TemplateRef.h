#pragma once
// A reference to a template (a prefab-like object tree in assets/templates/<id>.json) by id.
#include <string>

namespace Engine {

struct TemplateRef {
    std::string id;
    bool IsSet() const { return !id.empty(); }
    explicit operator bool() const { return IsSet(); }
    bool operator==(const TemplateRef&) const = default;
};

}  // namespace Engine
