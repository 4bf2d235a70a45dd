#pragma once
// The clothes a character wears: every ClothesItem among its descendants, by kind, at most one of each kind
// shown. Outside the shop the shown item of a kind is the worn one; in the shop it is the one being previewed.
// Bought and worn items are the player save's two sets of ids; a free item counts as bought. Hats, glasses and
// masks may be left off (flipping past the last one shows none), the other kinds wrap around. A purchase or a
// change of clothes that the save could not store is refused with nothing changed. Raises OnAction after every
// visible change. Found through the service locator. Adds the report's "clothes" section.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/economy/ClothesKind.h"

namespace Engine {
class MeshRenderer;
class World;
}  // namespace Engine
namespace App::SaveSystem {
class PlayerSaveEntity;
}
namespace App::Shop {
class ShopSounds;
}

namespace App::Player::Clothes {

class ClothesItem;

class ClothesManager : public Engine::Behaviour {
public:
    using OnActionEvent = Engine::Event<>;
    using Items = std::vector<Engine::Ref<ClothesItem>>;
    static constexpr std::array<ClothesKind, 3> optionableClothesKinds = {ClothesKind::Hat, ClothesKind::Glasses,
                                                                          ClothesKind::Mask};

    // The character's skin: the parts an item's material colours.
    std::vector<Engine::Ref<Engine::MeshRenderer>> skinRenderer;
    std::shared_ptr<SaveSystem::PlayerSaveEntity> playerSave;
    Engine::Ref<Shop::ShopSounds> shopSounds;
    // In the order the kinds were first met among the descendants.
    std::vector<std::pair<ClothesKind, Items>> clothes;

    OnActionEvent OnAction;

    static constexpr const char* SectionName = "clothes";

    static bool IsOptionable(ClothesKind kind);
    // The player character's clothes shown now by kind, the ids bought and worn, and the kind the shop edits.
    static nlohmann::json Build(Engine::World& world);
    // The kind's items in hierarchy order, or nullptr (with one error line) for a kind without items.
    const Items* GetItems(ClothesKind kind) const;
    ClothesItem* GetActiveItem(ClothesKind kind) const;
    ClothesItem* GetWearedItem(ClothesKind kind) const;
    void MoveRight(ClothesKind kind);
    void MoveLeft(ClothesKind kind);
    // True when the shown item was bought now.
    bool TryBuyCurrentItem(ClothesKind kind);
    void TryWearCurrentItem(ClothesKind kind);
    void RevertItem(ClothesKind kind);

    void Awake() override;
    void Start() override;

private:
    Items* Find(ClothesKind kind);
    const Items* Find(ClothesKind kind) const;
    void Show(ClothesItem& item);
};

}  // namespace App::Player::Clothes
