/*
 * Compares a target's tags with the two lists. Empty lists act in opposite ways: nothing is spared
 * from damage, and nothing counts as a target.
 */
#include "game/weapons/WeaponBase.h"

#include "engine/core/GameObject.h"

namespace App::Weapons {

bool WeaponBase::DoDamageCheck(const Engine::GameObject& target) const {
    for (const std::string& tag : IgnoreTag)
        if (target.CompareTag(tag)) return false;
    return true;
}

bool WeaponBase::IsTarget(const Engine::GameObject& target) const {
    for (const std::string& tag : TargetTag)
        if (target.CompareTag(tag)) return true;
    return false;
}

}  // namespace App::Weapons
