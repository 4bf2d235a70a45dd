/*
 * Lets a character preview, buy and wear clothes, with one list of items per kind. Awake collects
 * the items and marks them from the player save, then Start settles which are visible. Moving left
 * or right changes only what is shown; buying and wearing also change the item flags and the save.
 * Shown and weared can therefore differ until the preview is worn or RevertItem undoes it.
 * OnAction follows Start, moves, purchases and changes of wear, but not RevertItem.
 */
#include "game/economy/ClothesManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/economy/ClothesItem.h"
#include "game/economy/ClothesPanel.h"
#include "game/economy/PlayerSaveEntity.h"
#include "game/economy/SaveEntities.h"
#include "game/economy/ShopSounds.h"
#include "game/economy/StringListCodec.h"

namespace App::Player::Clothes {

namespace {

std::string KindText(ClothesKind kind) { return ClothesKindName(kind); }

// Whether the set, with `added` in it, can be written by the save.
bool Storable(const SaveSystem::StringSet& set, const std::string& added) {
    // Tries the real encoding on a copy, so the codec's limits are not repeated here and the set
    // stays unchanged. An id already in the set is not added twice.
    std::vector<std::string> entries = set.Items();
    if (!set.Contains(added)) entries.push_back(added);
    std::string error;
    return SaveSystem::StringListCodec::Encode(entries, "", error).has_value();
}

}  // namespace

// For an optionable kind, wearing nothing is a choice: the moves below then have an empty stop
// past the end of the list.
bool ClothesManager::IsOptionable(ClothesKind kind) {
    return std::find(optionableClothesKinds.begin(), optionableClothesKinds.end(), kind) !=
           optionableClothesKinds.end();
}

void ClothesManager::Awake() {
    Engine::RunReport::AddSection(GetWorld(), SectionName, &ClothesManager::Build);
    if (auto* saves = ServiceLocator::Get<SaveSystem::SaveEntities>()) playerSave = saves->PlayerSave();
    shopSounds.Reset(ServiceLocator::Get<Shop::ShopSounds>(false));
    for (ClothesItem* item : GetGameObject().GetComponentsInChildren<ClothesItem>(true)) {
        // Free items count as bought without being in the save; when there is no save, they are
        // the only ones that do.
        item->buyed = item->price == 0 || (playerSave && playerSave->buyedClothes.Contains(item->tid));
        item->weared = playerSave && playerSave->wearedClothes.Contains(item->tid);
        Items* list = Find(item->kind);
        // A kind gets its list with its first item, so kinds stay in the order in which they were
        // met.
        if (!list) list = &clothes.emplace_back(item->kind, Items{}).second;
        list->emplace_back(item);
    }
}

void ClothesManager::Start() {
    for (auto& [kind, items] : clothes) {
        ClothesItem* defaultItem = nullptr;
        bool worn = false;
        for (auto& ref : items) {
            ClothesItem* item = ref.Get();
            if (!item) continue;
            // Visibility at this point marks the default item, so it has to be read before the
            // SetActive calls below change it.
            if (item->Shown()) {
                if (!defaultItem) defaultItem = item;
                else Engine::Log::Error("There's already default clothes item of kind '" + KindText(kind) + "'.");
            }
            // The first weared item of a kind is shown and every other item is hidden, the default
            // included.
            if (!item->weared) {
                item->SetActive(false);
            } else if (!worn) {
                worn = true;
                Show(*item);
            } else {
                Engine::Log::Error("There's already weared clothes item of kind '" + KindText(kind) + "'.");
                item->SetActive(false);
            }
        }
        // With nothing worn in this kind, the default item steps in. Only its flag is set here;
        // the save is not written.
        if (!worn && defaultItem) {
            defaultItem->weared = true;
            Show(*defaultItem);
        }
    }
    OnAction.Invoke();
}

ClothesManager::Items* ClothesManager::Find(ClothesKind kind) {
    for (auto& [k, items] : clothes)
        if (k == kind) return &items;
    return nullptr;
}

const ClothesManager::Items* ClothesManager::Find(ClothesKind kind) const {
    for (const auto& [k, items] : clothes)
        if (k == kind) return &items;
    return nullptr;
}

// A non-null result has at least one entry, which is what allows the moves to call front and back
// without a check. An entry itself may still refer to nothing.
const ClothesManager::Items* ClothesManager::GetItems(ClothesKind kind) const {
    const Items* items = Find(kind);
    if (!items || items->empty()) {
        Engine::Log::Error("There's no clothes of kind '" + KindText(kind) + "'.");
        return nullptr;
    }
    return items;
}

void ClothesManager::Show(ClothesItem& item) { item.SetActive(true, &skinRenderer); }

ClothesItem* ClothesManager::GetActiveItem(ClothesKind kind) const {
    const Items* items = GetItems(kind);
    if (!items) return nullptr;
    for (const auto& ref : *items)
        if (ClothesItem* item = ref.Get(); item && item->Shown()) return item;
    return nullptr;
}

ClothesItem* ClothesManager::GetWearedItem(ClothesKind kind) const {
    const Items* items = GetItems(kind);
    if (!items) return nullptr;
    for (const auto& ref : *items)
        if (ClothesItem* item = ref.Get(); item && item->weared) return item;
    return nullptr;
}

// Moves the preview one item on. With A, B, C and C shown, an ordinary kind wraps to A. An
// optionable kind shows nothing instead, and the next call, finding no shown item, gets past the
// loop and shows A.
void ClothesManager::MoveRight(ClothesKind kind) {
    const Items* items = GetItems(kind);
    if (!items) return;
    if (Shop::ShopSounds* sounds = shopSounds.Get()) sounds->Play(sounds->slideSound);
    const size_t n = items->size();
    for (size_t i = 0; i < n; ++i) {
        ClothesItem* item = (*items)[i].Get();
        if (!item || !item->Shown()) continue;
        item->SetActive(false);
        if (i + 1 < n) {
            if (ClothesItem* next = (*items)[i + 1].Get()) Show(*next);
        } else if (!IsOptionable(kind)) {
            if (ClothesItem* first = items->front().Get()) Show(*first);
        }
        OnAction.Invoke();
        // Leaving here matters: the next item is now shown, so a continued loop would move it on
        // again.
        return;
    }
    if (ClothesItem* first = items->front().Get()) Show(*first);
    OnAction.Invoke();
}

// The mirror of MoveRight: from A, an ordinary kind wraps to C, while an optionable one shows
// nothing first and C on the next call.
void ClothesManager::MoveLeft(ClothesKind kind) {
    const Items* items = GetItems(kind);
    if (!items) return;
    if (Shop::ShopSounds* sounds = shopSounds.Get()) sounds->Play(sounds->slideSound);
    const size_t n = items->size();
    for (size_t i = 0; i < n; ++i) {
        ClothesItem* item = (*items)[i].Get();
        if (!item || !item->Shown()) continue;
        item->SetActive(false);
        // Tested before the subtraction because i is unsigned and i - 1 would wrap at 0.
        if (i > 0) {
            if (ClothesItem* previous = (*items)[i - 1].Get()) Show(*previous);
        } else if (!IsOptionable(kind)) {
            if (ClothesItem* last = items->back().Get()) Show(*last);
        }
        OnAction.Invoke();
        return;
    }
    if (ClothesItem* last = items->back().Get()) Show(*last);
    OnAction.Invoke();
}

// Buys the item being previewed but does not put it on. With nothing shown it returns false
// without a sound; other refusals play NoMoneySound, even for an item already bought. A score
// equal to the price is enough: 100 against 100 leaves 0.
bool ClothesManager::TryBuyCurrentItem(ClothesKind kind) {
    ClothesItem* item = GetActiveItem(kind);
    if (!item) return false;
    Shop::ShopSounds* sounds = shopSounds.Get();
    SaveSystem::PlayerSaveEntity* save = playerSave.get();
    // A set the save cannot write would lose the purchase at the next start: refused like too few coins.
    if (item->buyed || !save || save->score < item->price || !Storable(save->buyedClothes, item->tid)) {
        if (sounds) sounds->Play(sounds->NoMoneySound);
        return false;
    }
    if (sounds) sounds->Play(sounds->buySound);
    // Every refusal lies above this line, so the payment, the flag and the saved set change
    // together and go out in one Save.
    save->score -= item->price;
    item->buyed = true;
    save->buyedClothes.Add(item->tid);
    save->Save(true);
    OnAction.Invoke();
    return true;
}

// Makes the previewed item the worn one. If nothing is shown, the worn item is taken off; if the
// shown item is not bought, nothing changes.
void ClothesManager::TryWearCurrentItem(ClothesKind kind) {
    const Items* items = GetItems(kind);
    if (!items) return;
    ClothesItem* shown = nullptr;
    ClothesItem* worn = nullptr;
    for (const auto& ref : *items) {
        ClothesItem* item = ref.Get();
        if (!item) continue;
        if (item->Shown()) shown = item;
        if (item->weared) worn = item;
    }
    if (shown && !shown->buyed) return;
    SaveSystem::PlayerSaveEntity* save = playerSave.get();
    // Checked before the old item comes off, so a refusal leaves the flags and the save as they
    // were.
    if (save && shown && !Storable(save->wearedClothes, shown->tid)) {
        Engine::Log::Error("The clothes item '" + shown->tid + "' cannot be stored as worn; it stays off.");
        return;
    }
    // Taking off comes before putting on because both may be the same item: it is then removed and
    // added again and stays worn. In the reverse order it would end up off.
    if (worn) {
        worn->weared = false;
        if (save) save->wearedClothes.Remove(worn->tid);
    }
    if (shown) {
        shown->weared = true;
        if (save) save->wearedClothes.Add(shown->tid);
    }
    if (save) save->Save(true);
    OnAction.Invoke();
}

// Ends a preview by showing what is weared and hiding the rest of the kind. Flags and save stay
// untouched.
void ClothesManager::RevertItem(ClothesKind kind) {
    const Items* items = GetItems(kind);
    if (!items) return;
    for (const auto& ref : *items) {
        ClothesItem* item = ref.Get();
        if (!item) continue;
        if (item->weared) Show(*item);
        else item->SetActive(false);
    }
}

// Builds the run report section for the manager on the object tagged Player. If there is none, the
// section says only that it is not present.
nlohmann::json ClothesManager::Build(Engine::World& world) {
    const ClothesManager* manager = nullptr;
    for (const ClothesManager* m : world.FindObjectsOfType<ClothesManager>())
        if (m->GetGameObject().CompareTag(Tags::Player)) {
            manager = m;
            break;
        }
    if (!manager) return nlohmann::json{{"present", false}};
    nlohmann::json shown = nlohmann::json::object();
    for (const auto& [kind, items] : manager->clothes) {
        nlohmann::json ids = nlohmann::json::array();
        for (const auto& ref : items)
            if (const ClothesItem* item = ref.Get(); item && item->Shown()) ids.push_back(item->tid);
        // A kind with nothing shown still gets an entry, an empty array.
        shown[ClothesKindName(kind)] = ids;
    }
    nlohmann::json bought = nlohmann::json::array(), worn = nlohmann::json::array();
    // Without a save both lists stay empty, while the shown items are still reported.
    if (const SaveSystem::PlayerSaveEntity* save = manager->playerSave.get()) {
        for (const std::string& id : save->buyedClothes) bought.push_back(id);
        for (const std::string& id : save->wearedClothes) worn.push_back(id);
    }
    const ClothesPanel* panel = world.FindObjectOfType<ClothesPanel>();
    return nlohmann::json{{"present", true},
                          {"shown", shown},
                          {"bought", bought},
                          {"worn", worn},
                          {"editing", panel ? ClothesKindName(panel->EditedClothesKind()) : "none"}};
}

}  // namespace App::Player::Clothes
