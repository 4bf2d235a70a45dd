#pragma once
// The real city for the thrown weapons, the flamethrower and the laser: the player placed on an open road, targets
// made from the game's own templates, an aim point, and the grenade counts of the save.
#include <string>

#include "PlayerCityScenario.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetDatabase.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Health.h"
#include "game/core/Tags.h"
#include "game/economy/GunSaveEntity.h"
#include "game/economy/PlayerSaveEntity.h"
#include "game/spawn/Despawner.h"
#include "game/weapons/ShotController.h"
#include "game/weapons/VirtualTarget.h"
#include "game/weapons/WeaponInventory.h"

namespace Scenario {

class FireCity : public PlayerCity {
public:
    // The middle of the east-west road through the centre of the city: open for a hundred metres along +x.
    static constexpr float RoadX = 0.0f;
    static constexpr float RoadZ = 0.0f;

    explicit FireCity(Engine::KeyValueStore* store = nullptr, bool population = false) : PlayerCity(store, population) {}

    template <class T>
    T* Get() const {
        Engine::GameObject* p = Player();
        return p ? p->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* GetInChildren() const {
        Engine::GameObject* p = Player();
        return p ? p->GetComponentInChildren<T>(true) : nullptr;
    }

    // The character at `position` facing along `yaw`, the camera behind it, settled.
    void Place(const Engine::Vec3& position, float yaw, float pitch = 10.0f) {
        const Engine::Quat facing = Engine::Math::Euler(0.0f, yaw, 0.0f);
        Player()->GetTransform().SetPositionAndRotation(position, facing);
        if (auto* body = Get<Engine::Rigidbody>()) {
            body->SetPosition(position);
            body->SetRotation(facing);
            body->SetVelocity(Engine::Vec3(0.0f));
        }
        if (auto* rig = Rig()) rig->SetYawPitch(yaw, pitch);
        Run(1.0f);
    }
    // On the road, facing +x.
    void PlaceOnRoad() { Place(Engine::Vec3(RoadX, 0.1f, RoadZ), 90.0f); }
    // A point `ahead` metres in front of the player along +x, on the road.
    Engine::Vec3 Ahead(float ahead, float side = 0.0f, float height = 0.0f) const {
        return Engine::Vec3(RoadX + ahead, 0.05f + height, RoadZ + side);
    }

    // In a city without its population the person stays however far it goes: nobody takes it back to a pool.
    Engine::GameObject* Spawn(const std::string& templateId, const Engine::Vec3& at, float yaw = -90.0f) {
        Engine::GameObject* made = world->GetOrAddSystem<Engine::AssetDatabase>().Instantiate(
            *world, templateId, at, Engine::Math::Euler(0.0f, yaw, 0.0f));
        if (made && !populated)
            if (auto* despawner = made->GetComponent<App::Spawn::Despawner>()) despawner->SetEnabled(false);
        return made;
    }
    // A person who survives what the test does to him: the player's 500 points instead of a passer-by's.
    static Engine::GameObject* Sturdy(Engine::GameObject* person) {
        auto* health = person->GetComponent<App::Health>();
        health->maxHealth = 500.0f;
        health->ResetHealth(1.0f);
        return person;
    }
    // The aim point held where the test wants it: the city's own, no longer following the cross-hair.
    Engine::GameObject* AimAt(const Engine::Vec3& point) {
        if (!aim) {
            aim = world->FindWithTag(App::Tags::VirtualTarget);
            if (auto* follow = aim ? aim->GetComponent<App::Weapons::VirtualTarget>() : nullptr) follow->SetEnabled(false);
        }
        aim->GetTransform().SetPosition(point);
        return aim;
    }
    // Owns a gun with `magazine` rounds (fuel, for the flamethrower) and holds it out.
    void HoldGun(App::GunType kind, int magazine, int reserve = 0) {
        auto* inventory = Get<App::Weapons::WeaponInventory>();
        auto entry = inventory->PlayerSave()->GetGunSave(kind);
        entry->buyed = true;
        entry->ammo = magazine;
        entry->ammoReserve = reserve;
        entry->Save(true);  // the weapon takes the counters from the saved entry
        Get<App::Weapons::ShotController>()->gunType = kind;
        Run(0.4f);
    }

    std::shared_ptr<App::SaveSystem::GunSaveEntity> Grenades(App::GunType kind) const {
        auto* inventory = Get<App::Weapons::WeaponInventory>();
        return inventory && inventory->PlayerSave() ? inventory->PlayerSave()->GetGunSave(kind) : nullptr;
    }
    void SetGrenades(App::GunType kind, int count) {
        auto entry = Grenades(kind);
        entry->ammo = count;
        entry->Save(true);
    }

    Engine::GameObject* aim = nullptr;
};

// Counts what a health takes, by damage type.
struct DamageLog {
    int hits = 0;
    int byType[8] = {};
    float total = 0.0f;
    Engine::GameObject* lastAggressor = nullptr;
    void Watch(App::Health& health) {
        health.OnDamage.Subscribe([this](float amount, int type, Engine::GameObject* from) {
            ++hits;
            if (type >= 0 && type < 8) ++byType[type];
            total += amount;
            lastAggressor = from;
        });
    }
};

}  // namespace Scenario
