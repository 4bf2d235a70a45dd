/*
 * Lets a test put a weapon into a scene, drive it through the IWeapon interface and read the
 * outcome from public fields. RegisterWeaponTestTypes must run before a scene names TestWeapon or
 * ResetCounter, because the registry is what ties those names to the classes. AssetFolder works
 * apart from them: it writes JSON files under one root, and a test passes that root to the world's
 * asset database.
 */
#pragma once
// Small stand-ins for the weapons tests: a weapon object with plain counters, a part that counts its resets, and
// a throw-away assets folder for fixture templates and data assets.
#include <filesystem>
#include <fstream>
#include <string>

#include "SaveTestSupport.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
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

    // Not registered as a field, like owner and the two events below, so scene JSON cannot preset
    // it.
    int shots = 0;
    Engine::Ref<Engine::GameObject> owner;
    Engine::Event<> onShot;
    Engine::Event<> onReload;

    Engine::GameObject* GetWeaponObject() override { return &GetGameObject(); }
    App::GunType GetGunType() const override { return gunType; }
    bool IsAutomat() const override { return false; }
    void FocusMissileOuterTo(const Engine::Vec3&) override {}
    // Spends no ammunition: with ammo at 3, three calls leave it at 3 and bring shots to 3. The
    // count goes up before the event, so a handler already reads the new total.
    void Shoot() override {
        ++shots;
        onShot.Invoke();
    }
    Engine::Transform* GetLeftHandPosition() const override { return nullptr; }
    int RegisterOnShot(const Engine::Object* subscriber, OnShotHandler handler) override {
        return onShot.Subscribe(subscriber, std::move(handler));
    }
    void UnregisterOnShot(int token) override { onShot.Unsubscribe(token); }
    // Nothing in this class raises onReload; a test invokes the public event itself. Its tokens
    // belong to this event and must not be passed to UnregisterOnShot.
    int RegisterOnReload(const Engine::Object* subscriber, OnReloadHandler handler) override {
        return onReload.Subscribe(subscriber, std::move(handler));
    }
    void UnregisterOnReload(int token) override { onReload.Unsubscribe(token); }
    int GetAmmo() const override { return ammo; }
    // Stored as given, with no clamp: 50 reads back as 50 even though ammoMax is 10.
    void SetAmmo(int value) override { ammo = value; }
    void SetAmmoReserve(int value) override { ammoReserve = value; }
    int GetAmmoReserve() const override { return ammoReserve; }
    int GetAmmoCommonReserve() const override { return ammoCommonReserve; }
    std::string GetGunName() const override { return gunName; }
    bool Shooting() const override { return false; }
    void SetOwner(Engine::GameObject* value) override { owner.Reset(value); }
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
        // Both folders must exist before Write runs, since opening an ofstream creates a file but
        // not its directory.
        std::filesystem::create_directories(Root() + "/templates");
        std::filesystem::create_directories(Root() + "/data");
    }
    std::string Root() const { return dir.File("assets"); }
    void Template(const std::string& id, const std::string& json) const { Write("templates/" + id + ".json", json); }
    void Data(const std::string& id, const std::string& json) const { Write("data/" + id + ".json", json); }

private:
    void Write(const std::string& relative, const std::string& json) const {
        // The temporary stream closes at the end of this statement, so the file is complete when
        // Write returns. Writing the same id again replaces the earlier content.
        std::ofstream(Root() + "/" + relative) << json;
    }
    TempDir dir;
};

}  // namespace GameTests
