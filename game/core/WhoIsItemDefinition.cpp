/*
 * Brings both ways of describing a kind to one form: a single child tag becomes a list of one or
 * none, and the list constructor derives the flags.
 */
#include "game/core/WhoIsItemDefinition.h"

#include <utility>

namespace App {

WhoIsItemDefinition::WhoIsItemDefinition(std::string rootTag, const std::string& childTag, bool hasColliderOnRoot)
    : WhoIsItemDefinition(std::move(rootTag),
                          childTag.empty() ? std::vector<std::string>{} : std::vector<std::string>{childTag},
                          hasColliderOnRoot) {}

WhoIsItemDefinition::WhoIsItemDefinition(std::string rootTag, std::vector<std::string> childTags,
                                         bool hasColliderOnRoot)
    : rootTag(std::move(rootTag)), childTags(std::move(childTags)) {
    // The parameter of the same name has been moved from, so the member must be read through
    // this->.
    hasChild = !this->childTags.empty();
    this->hasColliderOnRoot = hasColliderOnRoot || !hasChild;
}

}  // namespace App
