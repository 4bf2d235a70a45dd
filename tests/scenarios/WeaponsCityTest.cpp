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
#include "game/weapons/ShotController.h"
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
    // The nine guns and their ammunition, and the two grenade kinds.
    const auto& guns = templates->gunCatalogue->GetSortedWeaponLauncherTemplates();
    EXPECT_EQ(guns.at(App::GunType::Pistol).id, "gun_pistol");
    EXPECT_EQ(guns.at(App::GunType::Rpg).id, "gun_rpg");
    EXPECT_EQ(templates->gunCatalogue->GetSortedCollectableGunLoadTemplates().at(App::GunType::Shotgun).id,
              "ammo_shotgun");
    EXPECT_EQ(guns.at(App::GunType::Flamethrower).id, "flamethrower");
    EXPECT_EQ(templates->gunCatalogue->GetSortedGrenadeTemplates().size(), 2u);
    EXPECT_FALSE(templates->vehicleCatalogue->Find("sedan"));
    EXPECT_NE(App::ServiceLocator::Get<App::Weapons::CollectableGunLoadFactory>(), nullptr);
    EXPECT_NE(App::ServiceLocator::Get<App::Spawn::SmartPooler>(), nullptr);
    auto* enemies = App::ServiceLocator::Get<App::Spawn::EnemyPooler>();
    ASSERT_NE(enemies, nullptr);
    EXPECT_TRUE(enemies->civilPooler && enemies->policePooler && enemies->rescuerPooler);
    EXPECT_TRUE(enemies->HasCiviles() && enemies->HasPolices() && enemies->HasRescuers()) << "the city's people";
    EXPECT_EQ(App::WhoIs::Masks().BulletImpactResolving.size(), 7u);

    // The player's guns in the run report: bare hands, nothing owned, no grenades yet.
    const nlohmann::json weapons = Engine::RunReport::Build(*city.world)[App::Weapons::WeaponInventory::SectionName];
    EXPECT_EQ(weapons["selectedGun"], "Unknown");
    EXPECT_TRUE(weapons["ownedGuns"].empty());
    EXPECT_EQ(weapons["grenades"]["Molotov"], 0);
}

// The ammunition at the roadside lies within reach of the character's wide vehicle sensor, but only walking
// onto a crate takes it.
TEST(WeaponsCity, AmmunitionIsTakenByWalkingOntoItNotFromAfar) {
    Scenario::PlayerCity city;
    ASSERT_TRUE(city.loaded);
    city.Settle();
    Engine::GameObject* crate = city.world->Find("Ammo cq16");
    ASSERT_NE(crate, nullptr);
    EXPECT_LT(glm::length(crate->GetTransform().Position() - city.Position()), 12.0f);
    auto weapons = [&] { return Engine::RunReport::Build(*city.world)[App::Weapons::WeaponInventory::SectionName]; };
    EXPECT_TRUE(weapons()["ownedGuns"].empty());

    city.Player()->GetComponent<Engine::Rigidbody>()->SetPosition(crate->GetTransform().Position());
    city.Run(0.3f);
    EXPECT_EQ(weapons()["ownedGuns"], nlohmann::json::array({"Cq16"}));
    EXPECT_EQ(city.world->Find("Ammo cq16"), nullptr);
    auto* shot = city.Player()->GetComponent<App::Weapons::ShotController>();
    ASSERT_NE(shot->GetWeapon(App::GunType::Cq16), nullptr);
    EXPECT_EQ(shot->GetWeapon(App::GunType::Cq16)->GetAmmo(), 30);
    EXPECT_EQ(shot->GetWeapon(App::GunType::Cq16)->GetAmmoReserve(), 60);
}

}  // namespace
