#pragma once
// Small stand-ins for the weapons tests: a weapon object with plain counters, a part that counts its resets, and
// a throw-away assets folder for fixture templates and data assets.
#include <filesystem>
#include <fstream>
#include <string>

#include "SaveTestSupport.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "game/spawn/IResetable.h"
#include "game/weapons/IWeapon.h"

namespace GameTests {

class TestWeapon : public Engine::Behaviour, public App::Weapons::IWeapon {
public:
    App::GunType gunType = App::GunType::Unknown;
    std::string gunName = "test gun";
    int ammo = 0;
    int ammoReserve = 0;
    int ammoMax = 10;
    int ammoCommonReserve = 20;

    Engine::GameObject* GetWeaponObject() override { return &GetGameObject(); }
    App::GunType GetGunType() const override { return gunType; }
    std::string GetGunName() const override { return gunName; }
    int GetAmmo() const override { return ammo; }
    void SetAmmo(int value) override { ammo = value; }
    int GetAmmoReserve() const override { return ammoReserve; }
    void SetAmmoReserve(int value) override { ammoReserve = value; }
    int GetAmmoCommonReserve() const override { return ammoCommonReserve; }
    int GetAmmoMax() const override { return ammoMax; }
};

class ResetCounter : public Engine::Behaviour, public App::Spawn::IResetable {
public:
    int resets = 0;
    void ResetStates() override { ++resets; }
};

inline void RegisterWeaponTestTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    r.Register<TestWeapon>("TestWeapon")
        .Base<Engine::Behaviour>()
        .Field("gunType", &TestWeapon::gunType)
        .Field("gunName", &TestWeapon::gunName)
        .Field("ammo", &TestWeapon::ammo)
        .Field("ammoReserve", &TestWeapon::ammoReserve)
        .Field("ammoMax", &TestWeapon::ammoMax)
        .Field("ammoCommonReserve", &TestWeapon::ammoCommonReserve);
    r.Register<ResetCounter>("ResetCounter").Base<Engine::Behaviour>();
}

// templates/<id>.json and data/<id>.json in a temporary folder that a world's asset database can read.
class AssetFolder {
public:
    AssetFolder() {
        std::filesystem::create_directories(Root() + "/templates");
        std::filesystem::create_directories(Root() + "/data");
    }
    std::string Root() const { return dir.File("assets"); }
    void Template(const std::string& id, const std::string& json) const { Write("templates/" + id + ".json", json); }
    void Data(const std::string& id, const std::string& json) const { Write("data/" + id + ".json", json); }

private:
    void Write(const std::string& relative, const std::string& json) const {
        std::ofstream(Root() + "/" + relative) << json;
    }
    TempDir dir;
};

}  // namespace GameTests
