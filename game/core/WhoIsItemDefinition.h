#pragma once
// One kind of entity as the tags show it: the tag of its root object, the tags its collider children may carry,
// and whether a collider on the root itself identifies it. Kinds are compared by identity, so they are handed
// around as shared pointers and never copied.
#include <memory>
#include <string>
#include <vector>

namespace App {

class WhoIsItemDefinition {
public:
    // An empty child tag means none. Without child tags a collider on the root is the only way to identify
    // the entity, so hasColliderOnRoot is forced on.
    WhoIsItemDefinition(std::string rootTag, const std::string& childTag, bool hasColliderOnRoot);
    WhoIsItemDefinition(std::string rootTag, std::vector<std::string> childTags, bool hasColliderOnRoot);

    std::string rootTag;
    std::vector<std::string> childTags;
    bool hasChild = false;
    bool hasColliderOnRoot = true;
};

using WhoIsKind = std::shared_ptr<const WhoIsItemDefinition>;
// Kinds tried in order; the first that matches wins.
using WhoIsMask = std::vector<WhoIsKind>;

}  // namespace App
