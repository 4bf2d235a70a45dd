/*
 * Compares kinds by pointer; a result without a kind matches nothing, not even a null kind.
 */
#include "game/core/WhoIsResult.h"

#include <algorithm>

namespace App {

bool WhoIsResult::Compare(const WhoIsKind& kind) const { return definition && definition == kind; }

bool WhoIsResult::Compare(const WhoIsMask& mask) const {
    return definition && std::find(mask.begin(), mask.end(), definition) != mask.end();
}

}  // namespace App
