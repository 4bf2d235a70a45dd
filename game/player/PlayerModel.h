#pragma once
// Facade over the current player character; the service locator owns the root one. Outside code goes through it
// instead of keeping the character's components, because the character can be exchanged at run time: the root
// model then raises OnSwitch with a snapshot of the old character's components.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace App::Weapons {
class WeaponInventory;
class ShotController;
class GrenadeThrowController;
}  // namespace App::Weapons
namespace App::Player::Clothes {
class ClothesManager;
}
namespace App::Player::ColorManager {
class PlayerColorManager;
}

namespace App::Player {

class RagdollHelper;
class RopeController;
class ItemsCollector;
class PlayerMonitor;

class PlayerModel {
public:
    PlayerModel(Engine::GameObject* characterObject, bool isRoot);

    // Points the model at a character (nullptr: at nothing) and fetches its components.
    void SetPlayer(Engine::GameObject* characterObject);

    // Only on the root: holds the components of the character that was current before the last switch.
    std::shared_ptr<PlayerModel> previousModel;
    bool isRoot = false;

    Engine::Ref<Engine::GameObject> CharacterObject;
    Engine::Ref<::App::Player::RagdollHelper> RagdollHelper;
    Engine::Ref<::App::Weapons::WeaponInventory> WeaponInventory;
    Engine::Ref<::App::Weapons::ShotController> ShotController;
    Engine::Ref<::App::Weapons::GrenadeThrowController> GrenadeThrowController;
    Engine::Ref<::App::Player::RopeController> RopeController;  // may be empty
    Engine::Ref<Engine::Rigidbody> Body;
    Engine::Ref<Engine::Transform> RootTransform;
    Engine::Ref<::App::Player::Clothes::ClothesManager> ClothesManager;         // may be empty
    Engine::Ref<::App::Player::ColorManager::PlayerColorManager> ColorManager;  // may be empty
    Engine::Ref<::App::Player::ItemsCollector> ItemsCollector;
    Engine::Ref<::App::Player::PlayerMonitor> PlayerMonitor;
    Engine::Ref<Engine::Transform> PelvisTransform;

    // Raised by the root after it has been pointed at a new character, with the snapshot of the previous one
    // (nullptr when there was none). The snapshot is valid for the call.
    Engine::Event<PlayerModel*> OnSwitch;
};

}  // namespace App::Player
