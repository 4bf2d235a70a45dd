// The city carries the weapons' scene services: entity kinds, both catalogues, the pick-up factory and the pools
// (the pools of people still empty).
#include <gtest/gtest.h>

#include "PlayerCityScenario.h"
#include "engine/core/Log.h"
#include "engine/data/RunReport.h"
#include "game/core/ServiceLocator.h"
#include "game/core/TemplatesContainer.h"
#include "game/core/WhoIs.h"
#include "game/spawn/EnemyPooler.h"
#include "game/spawn/SmartPooler.h"
#include "game/weapons/CollectableGunLoadFactory.h"
#include "game/weapons/WeaponInventory.h"

namespace {

TEST(WeaponsCity, TheCityCarriesTheWeaponsServices) {
    Engine::LogCapture log;
    Scenario::PlayerCity city;
    ASSERT_TRUE(city.loaded);
    city.Run(0.1f);
    for (const std::string& line : log.Texts(Engine::LogLevel::Error))
        for (const char* part : {"Catalogue", "catalogue", "TemplatesContainer", "Pool", "WhoIs", "GunLoad", "Weapon"})
            EXPECT_EQ(line.find(part), std::string::npos) << line;

    auto* templates = App::ServiceLocator::Get<App::TemplatesContainer>();
    ASSERT_TRUE(templates && templates->gunCatalogue && templates->vehicleCatalogue);
    EXPECT_TRUE(templates->gunCatalogue->GetSortedWeaponLauncherTemplates().empty());
    EXPECT_FALSE(templates->vehicleCatalogue->Find("sedan"));
    EXPECT_NE(App::ServiceLocator::Get<App::Weapons::CollectableGunLoadFactory>(), nullptr);
    EXPECT_NE(App::ServiceLocator::Get<App::Spawn::SmartPooler>(), nullptr);
    auto* enemies = App::ServiceLocator::Get<App::Spawn::EnemyPooler>();
    ASSERT_NE(enemies, nullptr);
    EXPECT_TRUE(enemies->civilPooler && enemies->policePooler && enemies->rescuerPooler);
    EXPECT_FALSE(enemies->HasCiviles() || enemies->HasPolices() || enemies->HasRescuers());
    EXPECT_EQ(App::WhoIs::Masks().BulletImpactResolving.size(), 7u);

    // The player's guns in the run report: bare hands, nothing owned, no grenades yet.
    const nlohmann::json weapons = Engine::RunReport::Build(*city.world)[App::Weapons::WeaponInventory::SectionName];
    EXPECT_EQ(weapons["selectedGun"], "Unknown");
    EXPECT_TRUE(weapons["ownedGuns"].empty());
    EXPECT_EQ(weapons["grenades"]["Molotov"], 0);
}

}  // namespace
