#pragma once
// Designer-made lists of the templates behind each gun kind: the weapon objects a character carries, the
// ammunition pick-ups and the thrown grenade kinds. Data asset of the form
//   {"type": "GunCatalogue", "fields": {"weaponLauncherTemplates": ["pistol", ...],
//                                       "collectableGunLoadTemplates": ["pistol_load", ...],
//                                       "grenadeTemplates": ["grenade", "molotov"]}}
// Each weapon template carries a weapon component (IWeapon) that tells its kind, each pick-up template a
// CollectableGunLoad, each grenade template a WeaponInfo. The lookups by kind are built on the first request
// from the templates' prototypes and kept as long as the asset. A kind listed twice in one list is one error
// line naming the asset; the first listing is kept.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/data/TemplateRef.h"
#include "game/weapons/GunType.h"

namespace Engine {
class GameObject;
}
namespace App::Weapons {
class IWeapon;
class CollectableGunLoad;
class WeaponInfo;
}  // namespace App::Weapons

namespace App {

class GunCatalogue : public Engine::DataAsset {
public:
    using TemplateMap = std::map<GunType, Engine::TemplateRef>;

    std::vector<Engine::TemplateRef> weaponLauncherTemplates;
    std::vector<Engine::TemplateRef> collectableGunLoadTemplates;
    std::vector<Engine::TemplateRef> grenadeTemplates;

    // Keyed by the weapon component's GetGunType().
    const TemplateMap& GetSortedWeaponLauncherTemplates();
    // Keyed by the pick-up's gunLoad.gunType.
    const TemplateMap& GetSortedCollectableGunLoadTemplates();
    // Keyed by the WeaponInfo's gunType.
    const TemplateMap& GetSortedGrenadeTemplates();

    // The designer values of a kind's templates, read from their never-awoken prototypes (read, never change;
    // valid for the length of the call). Nothing when the kind is not listed.
    Weapons::IWeapon* WeaponTemplate(GunType gunType);
    Weapons::CollectableGunLoad* CollectableGunLoadTemplate(GunType gunType);
    Weapons::WeaponInfo* GrenadeTemplate(GunType gunType);

private:
    template <class Key>
    TemplateMap BuildMap(const std::vector<Engine::TemplateRef>& list, const char* listName, Key key);
    std::string AssetName() const;

    std::optional<TemplateMap> sortedWeaponLauncherTemplates;
    std::optional<TemplateMap> sortedCollectableGunLoadTemplates;
    std::optional<TemplateMap> sortedGrenadeTemplates;
};

}  // namespace App
