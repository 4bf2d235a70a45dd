/*
 * Sorts an object name into gang, cop or neither by its prefix and passes a counted death on to
 * the quest manager.
 */
#include "game/levels/QuestKills.h"

#include <array>

#include "game/core/ServiceLocator.h"
#include "game/levels/QuestsManager.h"

namespace App::Levels {

namespace {
constexpr std::array<const char*, 3> GangPrefixes = {"RebelAICharacter", "TandemGangster", "TandemPrisoner"};
constexpr std::array<const char*, 4> CopPrefixes = {"StreetCopAI", "streetcop_inspector", "Policeman_AI", "TandemCop"};

template <size_t N>
bool StartsWithAny(const std::string& name, const std::array<const char*, N>& prefixes) {
    // Searching backwards from position 0 can match only at the very start: "TandemCop2" matches
    // "TandemCop", "OldTandemCop" does not. Case counts too.
    for (const char* prefix : prefixes)
        if (name.rfind(prefix, 0) == 0) return true;
    return false;
}
}  // namespace

QuestKills::Kind QuestKills::KindOf(const std::string& objectName) {
    if (StartsWithAny(objectName, GangPrefixes)) return Kind::Gang;
    if (StartsWithAny(objectName, CopPrefixes)) return Kind::Cop;
    return Kind::None;
}

void QuestKills::Report(const std::string& objectName) {
    const Kind kind = KindOf(objectName);
    if (kind == Kind::None) return;
    QuestsManager* quests = ServiceLocator::Get<QuestsManager>(false);
    if (!quests) return;
    // None has already returned above, so the else branch can only be a cop.
    if (kind == Kind::Gang) quests->pridateGang();
    else quests->pridateCop();
}

}  // namespace App::Levels
