// The gun and vehicle catalogues: their data, their lookups by kind and by id, and the pick-up factory.
#include <gtest/gtest.h>

#include <memory>

#include "WeaponTestSupport.h"
#include "engine/core/Log.h"
#include "engine/data/AssetDatabase.h"
#include "game/core/TemplatesContainer.h"
#include "game/economy/GunCatalogue.h"
#include "game/economy/VehicleCatalogue.h"
#include "game/weapons/CollectableGunLoad.h"
#include "game/weapons/CollectableGunLoadFactory.h"
#include "game/weapons/WeaponInfo.h"

using namespace App;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

// Writes a small set of templates and two catalogues into an asset folder and points the world's
// asset database at it. The data holds deliberate oddities: two launchers of one gun kind, a
// launcher entry without a weapon, and two vehicles that share an id.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = TestSupport::MakeWorld();
        App::RegisterGameTypes();
        GameTests::RegisterWeaponTestTypes();
        world->MakeCurrent();
        // The id serves as both template id and object name. Types 1 and 8 are the ones the tests
        // look up as Pistol and Shotgun.
        auto weapon = [&](const char* id, int type, int ammoMax, int reserve) {
            assets.Template(id, std::string(R"({"name": ")") + id + R"(", "components": [{"type": "TestWeapon",
                "gunType": )" + std::to_string(type) + R"(, "ammoMax": )" + std::to_string(ammoMax) +
                                    R"(, "ammoCommonReserve": )" + std::to_string(reserve) + "}]}");
        };
        weapon("pistol", 1, 12, 36);
        weapon("shotgun", 8, 6, 18);
        // Same gun kind as pistol but with a magazine of 7 instead of 12, so the ammo count tells
        // which of the two a lookup returned.
        weapon("golden_pistol", 1, 7, 7);
        assets.Template("plain_box", R"({"name": "Plain Box"})");
        // Gives only the gun kind and no ammo, so any ammo in a created pick-up has to come from
        // elsewhere.
        assets.Template("pistol_load", R"({"name": "Pistol Load", "tag": "GunLoad", "position": [0, 5, 0],
            "components": [{"type": "CollectableGunLoad", "gunLoad": {"gunType": 1}}]})");
        assets.Template("grenade", R"({"name": "Grenade", "components": [{"type": "WeaponInfo", "gunType": 9, "icon": "g"}]})");
        assets.Template("molotov", R"({"name": "Molotov", "components": [{"type": "WeaponInfo", "gunType": 10, "icon": "m"}]})");
        auto vehicle = [&](const char* id, const char* tid) {
            assets.Template(id, std::string(R"({"name": ")") + id + R"(", "components": [{"type": "VehicleTemplateId",
                "tid": ")" + tid + R"("}]})");
        };
        vehicle("sedan", "sedan");
        // Shares its id with the ordinary car, so the result shows which list is searched first.
        vehicle("sedan_cab", "sedan");
        vehicle("cab", "cab");
        vehicle("bmx", "bmx");
        assets.Data("guns", R"({"type": "GunCatalogue", "fields": {
            "weaponLauncherTemplates": ["pistol", "shotgun", "golden_pistol", "plain_box"],
            "collectableGunLoadTemplates": ["pistol_load"],
            "grenadeTemplates": ["grenade", "molotov"]}})");
        assets.Data("vehicles", R"({"type": "VehicleCatalogue", "fields": {
            "templates": ["sedan"], "taxiTemplates": ["sedan_cab", "cab"], "bicycles": ["bmx"]}})");
        database = &world->GetOrAddSystem<Engine::AssetDatabase>();
        // The root is set last, when every template and catalogue has been added to the folder.
        database->SetRoot(assets.Root());
    }

    // Declared before the world so that it is destroyed after it, members being destroyed in
    // reverse order.
    GameTests::AssetFolder assets;
    std::unique_ptr<Engine::World> world;
    Engine::AssetDatabase* database = nullptr;
};

TEST_F(CatalogueTest, GunKindsFindTheirTemplatesAndADuplicateIsOneDataError) {
    LogCapture log;
    // Loading the catalogue reports nothing; its entries are examined only when the sorted map is
    // first asked for below.
    auto guns = database->Data<GunCatalogue>(*world, "guns");
    ASSERT_NE(guns, nullptr);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());

    const GunCatalogue::TemplateMap& weapons = guns->GetSortedWeaponLauncherTemplates();
    EXPECT_EQ(weapons, (GunCatalogue::TemplateMap{{GunType::Pistol, {"pistol"}}, {GunType::Shotgun, {"shotgun"}}}));
    const std::vector<std::string> errors = log.Texts(LogLevel::Error);
    // golden_pistol stands before plain_box in the list, yet its error comes second: duplicates
    // are reported after the entries without a weapon.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Component 'IWeapon' not found on game object with name 'Plain Box'.");
    EXPECT_EQ(errors[1], database->DataPath("guns") +
                             ": weaponLauncherTemplates: gun kind 'Pistol' is listed 2 times ('pistol', "
                             "'golden_pistol'); the first is used");
    // Built once: the same map again, and nothing more reported.
    EXPECT_EQ(&guns->GetSortedWeaponLauncherTemplates(), &weapons);
    // Comparing addresses shows that a repeated call returns the same map object and does not
    // build another with equal contents.
    EXPECT_EQ(&guns->GetSortedGrenadeTemplates(), &guns->GetSortedGrenadeTemplates());
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 2u);

    ASSERT_NE(guns->WeaponTemplate(GunType::Pistol), nullptr);
    // 12 is the ammo of pistol, the first one listed; golden_pistol would give 7.
    EXPECT_EQ(guns->WeaponTemplate(GunType::Pistol)->GetAmmoMax(), 12);
    // A kind without a template gives null and not an error, so callers have to check.
    EXPECT_EQ(guns->WeaponTemplate(GunType::Rpg), nullptr);
    EXPECT_EQ(guns->GetSortedCollectableGunLoadTemplates().at(GunType::Pistol).id, "pistol_load");
    EXPECT_EQ(guns->GetSortedGrenadeTemplates().size(), 2u);
    ASSERT_NE(guns->GrenadeTemplate(GunType::Molotov), nullptr);
    EXPECT_EQ(guns->GrenadeTemplate(GunType::Molotov)->icon, "m");
}

// A lookup by id goes through the ordinary cars first and then the taxis, and takes the first
// exact match. "sedan" is in both lists and yields the car.
TEST_F(CatalogueTest, VehicleIdsAreFoundInTheSearchOrder) {
    auto vehicles = database->Data<VehicleCatalogue>(*world, "vehicles");
    ASSERT_NE(vehicles, nullptr);
    struct Case {
        const char* tid;
        const char* templateId;  // "" for none
    };
    const Case cases[] = {
        {"sedan", "sedan"},  // ordinary cars come before taxis
        {"cab", "cab"},
        {"Cab", ""},         // exact, case-sensitive
        {"bmx", ""},         // bicycles are not searched
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(vehicles->Find(c.tid).id, c.templateId) << c.tid;
}

TEST_F(CatalogueTest, TheFactoryLoadsAPickUpWithAFullMagazineAndTheGunsReserve) {
    // The factory is reached through a scene whose container names both catalogues by their data
    // ids.
    TestSupport::BuildScene(*world, R"({"objects": [{"name": "Services", "components": [
        {"type": "TemplatesContainer", "gunCatalogue": "guns", "vehicleCatalogue": "vehicles"},
        {"type": "CollectableGunLoadFactory"}]}]})");
    auto* factory = world->FindObjectOfType<Weapons::CollectableGunLoadFactory>();
    ASSERT_NE(factory, nullptr);
    Engine::GameObject* pickUp = factory->Create(GunType::Pistol);
    ASSERT_NE(pickUp, nullptr);
    // The magazine of 12 and the reserve of 36 are those of the pistol's weapon template, since
    // the pick-up's own template gives only the gun kind.
    EXPECT_EQ(pickUp->GetComponent<Weapons::CollectableGunLoad>()->gunLoad, Weapons::GunLoad(GunType::Pistol, 12, 36));
    EXPECT_EQ(pickUp->GetTransform().Position(), Engine::Vec3(0, 5, 0));

    // Capturing starts after the first Create, so errors logged about the catalogue's odd entries
    // up to then stay out of the exact comparison below.
    LogCapture log;
    EXPECT_EQ(factory->Create(GunType::Shotgun), nullptr);  // a weapon but no pick-up template
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"CollectableGunLoadFactory: no pick-up or weapon template for gun type 'Shotgun'."});
}

}  // namespace
