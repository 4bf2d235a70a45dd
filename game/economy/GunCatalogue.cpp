/*
 * Turns three designer lists of template references into maps from gun kind to template, and
 * answers lookups by kind with a component of the template's prototype. A lookup goes through the
 * matching GetSorted method, which fills its map on the first call through BuildMap and returns
 * the same map afterwards. BuildMap reads the kind off each prototype, so the lists carry no kinds
 * of their own. The maps hold references rather than prototypes, so each lookup asks the current
 * world's asset database again.
 */
#include "game/economy/GunCatalogue.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/weapons/CollectableGunLoad.h"
#include "game/weapons/IWeapon.h"
#include "game/weapons/WeaponInfo.h"

namespace App {

namespace {

// The prototype of a template in the current world; nothing (and the database's own log line) when unknown.
Engine::GameObject* PrototypeOf(const Engine::TemplateRef& ref) {
    Engine::World* world = Engine::World::Current();
    if (!world || !ref) return nullptr;
    return world->GetOrAddSystem<Engine::AssetDatabase>().Prototype(*world, ref.id);
}

// Shared by the three lookups by kind. The result is null when the kind has no entry, when no
// world is current, or when the prototype has no T.
template <class T>
T* PrototypeComponent(const GunCatalogue::TemplateMap& map, GunType gunType) {
    auto it = map.find(gunType);
    if (it == map.end()) return nullptr;
    Engine::GameObject* prototype = PrototypeOf(it->second);
    return prototype ? prototype->GetComponent<T>() : nullptr;
}

}  // namespace

// The name used in error lines. The data path needs a world's asset database, so without a world
// the bare id has to do.
std::string GunCatalogue::AssetName() const {
    if (AssetId().empty()) return "GunCatalogue";
    Engine::World* world = Engine::World::Current();
    if (!world) return AssetId();
    return world->GetOrAddSystem<Engine::AssetDatabase>().DataPath(AssetId());
}

// `key` gives the gun kind of a prototype, or nullopt when the template lacks the component that
// tells it; such a template is left out of the map.
template <class Key>
GunCatalogue::TemplateMap GunCatalogue::BuildMap(const std::vector<Engine::TemplateRef>& list, const char* listName,
                                                 Key key) {
    TemplateMap map;
    // All ids are gathered by kind before anything is logged, so a kind listed three times gives
    // one line with three ids, not two lines.
    std::map<GunType, std::vector<std::string>> listings;
    for (const Engine::TemplateRef& ref : list) {
        Engine::GameObject* prototype = PrototypeOf(ref);
        // A template without a prototype drops out alone; the rest of the list still counts.
        if (!prototype) continue;
        std::optional<GunType> kind = key(*prototype);
        if (!kind) continue;
        listings[*kind].push_back(ref.id);
        // try_emplace leaves an existing entry as it is, which is what makes the first listing
        // win.
        map.try_emplace(*kind, ref);
    }
    for (const auto& [kind, ids] : listings) {
        if (ids.size() < 2) continue;
        std::string names;
        // Ids a and b come out as 'a', 'b': the comma is added only once something stands before
        // it.
        for (const std::string& id : ids) names += (names.empty() ? "'" : ", '") + id + "'";
        Engine::Log::Error(AssetName() + ": " + listName + ": gun kind '" + GunTypeName(kind) + "' is listed " +
                           std::to_string(ids.size()) + " times (" + names + "); the first is used");
    }
    return map;
}

const GunCatalogue::TemplateMap& GunCatalogue::GetSortedWeaponLauncherTemplates() {
    // A filled optional means "built", even when the map inside is empty, so the list is walked
    // once and its duplicates are logged once. Changes to the list after the first call do not
    // reach the map.
    if (!sortedWeaponLauncherTemplates) {
        sortedWeaponLauncherTemplates.emplace();
        *sortedWeaponLauncherTemplates =
            BuildMap(weaponLauncherTemplates, "weaponLauncherTemplates", [](Engine::GameObject& go) -> std::optional<GunType> {
                if (const Weapons::IWeapon* weapon = GetComponentSafe<Weapons::IWeapon>(go)) return weapon->GetGunType();
                return std::nullopt;
            });
    }
    return *sortedWeaponLauncherTemplates;
}

const GunCatalogue::TemplateMap& GunCatalogue::GetSortedCollectableGunLoadTemplates() {
    if (!sortedCollectableGunLoadTemplates) {
        sortedCollectableGunLoadTemplates.emplace();
        *sortedCollectableGunLoadTemplates = BuildMap(
            collectableGunLoadTemplates, "collectableGunLoadTemplates", [](Engine::GameObject& go) -> std::optional<GunType> {
                if (const auto* load = GetComponentSafe<Weapons::CollectableGunLoad>(go)) return load->gunLoad.gunType;
                return std::nullopt;
            });
    }
    return *sortedCollectableGunLoadTemplates;
}

const GunCatalogue::TemplateMap& GunCatalogue::GetSortedGrenadeTemplates() {
    if (!sortedGrenadeTemplates) {
        sortedGrenadeTemplates.emplace();
        *sortedGrenadeTemplates =
            BuildMap(grenadeTemplates, "grenadeTemplates", [](Engine::GameObject& go) -> std::optional<GunType> {
                if (const auto* info = GetComponentSafe<Weapons::WeaponInfo>(go)) return info->gunType;
                return std::nullopt;
            });
    }
    return *sortedGrenadeTemplates;
}

Weapons::IWeapon* GunCatalogue::WeaponTemplate(GunType gunType) {
    return PrototypeComponent<Weapons::IWeapon>(GetSortedWeaponLauncherTemplates(), gunType);
}

Weapons::CollectableGunLoad* GunCatalogue::CollectableGunLoadTemplate(GunType gunType) {
    return PrototypeComponent<Weapons::CollectableGunLoad>(GetSortedCollectableGunLoadTemplates(), gunType);
}

Weapons::WeaponInfo* GunCatalogue::GrenadeTemplate(GunType gunType) {
    return PrototypeComponent<Weapons::WeaponInfo>(GetSortedGrenadeTemplates(), gunType);
}

}  // namespace App
