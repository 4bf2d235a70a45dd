/*
 * Describes the components of the garages, the clothes shop and the character selector to the
 * engine's TypeRegistry. Each chain ties a type name to a C++ class and its base, and where needed
 * ties field and method names to members. The strings are independent of the C++ identifiers, so
 * renaming a member leaves its registered name as it was, and changing a string changes the name
 * that lookups must use. Members left out of a chain are filled by code at run time.
 */
#include "game/economy/EconomyTypes.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/economy/CharacterSelectorButton.h"
#include "game/economy/ClothesItem.h"
#include "game/economy/ClothesManager.h"
#include "game/economy/ClothesPanel.h"
#include "game/economy/ClothesShoppingZone.h"
#include "game/economy/DressStand.h"
#include "game/economy/ExitClothesShoppingButton.h"
#include "game/economy/MoveClothesButton.h"
#include "game/economy/ExitCharacterSelectorButton.h"
#include "game/economy/PlayerColorButton.h"
#include "game/economy/PlayerCreator.h"
#include "game/economy/PlayerSwitch.h"
#include "game/economy/PlayerSwitchMoveButton.h"
#include "game/economy/SelectCharacterButton.h"
#include "game/economy/SelectedAndSwitchBtn.h"
#include "game/economy/PlayerColorManager.h"
#include "game/economy/ShopSounds.h"
#include "game/economy/SwitchEditedClothesKindButton.h"
#include "game/economy/WearClothesButton.h"
#include "game/economy/garage/GarageControlZone.h"
#include "game/economy/garage/GarageDoors.h"
#include "game/economy/garage/GarageInterior.h"
#include "game/economy/garage/GarageManager.h"

namespace App::SaveSystem {

// The using directives in the body stay in force down to its end and add up, so a class name that
// exists in two of those namespaces becomes ambiguous in the later registrations.
void RegisterEconomyTypes() {
    auto& r = Engine::TypeRegistry::Instance();
    using namespace App::Garage;
    // The string openedPostionTransform must keep its spelling for as long as data refers to the
    // field by that name.
    r.Register<GarageDoors>("GarageDoors")
        .Base<Engine::Behaviour>()
        .Field("speed", &GarageDoors::speed)
        .Field("openedPostionTransform", &GarageDoors::openedPostionTransform)
        .Field("a", &GarageDoors::a)
        .Field("audio", &GarageDoors::audio)
        .Method("Open", &GarageDoors::Open)
        .Method("Close", &GarageDoors::Close);
    // A type without fields is still registered, so that it can be found by its name.
    r.Register<GarageInterior>("GarageInterior").Base<Engine::Behaviour>();
    r.Register<GarageControlZone>("GarageControlZone").Base<Engine::Behaviour>().Field("doors", &GarageControlZone::doors);
    r.Register<GarageManager>("GarageManager")
        .Base<Engine::Behaviour>()
        .Field("vehicleSpawnPosition", &GarageManager::vehicleSpawnPosition)
        .Field("garageNum", &GarageManager::garageNum);

    using namespace App::Player::Clothes;
    r.Register<Shop::ShopSounds>("ShopSounds")
        .Base<Engine::Behaviour>()
        .Field("slideSound", &Shop::ShopSounds::slideSound)
        .Field("buySound", &Shop::ShopSounds::buySound)
        .Field("NoMoneySound", &Shop::ShopSounds::NoMoneySound)
        .Field("audioSource", &Shop::ShopSounds::audioSource);
    // The weared flag that ClothesPanel reads is not registered here: whether an item is worn is
    // run-time state, unlike its id, kind, price and material.
    r.Register<ClothesItem>("ClothesItem")
        .Base<Engine::Behaviour>()
        .Field("tid", &ClothesItem::tid)
        .Field("kind", &ClothesItem::kind)
        .Field("price", &ClothesItem::price)
        .Field("material", &ClothesItem::material);
    // Only the skin renderers are registered; playerSave, shopSounds and the clothes list have to
    // be set by code.
    r.Register<ClothesManager>("ClothesManager").Base<Engine::Behaviour>().Field("skinRenderer", &ClothesManager::skinRenderer);
    r.Register<DressStand>("DressStand")
        .Base<Engine::Behaviour>()
        .Field("wholeBodyCameraPosition", &DressStand::wholeBodyCameraPosition)
        .Field("headCameraPosition", &DressStand::headCameraPosition);
    // A value given to editedClothesKind through the registry goes straight to the member, past
    // SetEditedClothesKind, so nothing is reverted or redrawn. If it equals defaultClothesKind,
    // the call made on entering the shop returns early, as the kind has not changed.
    r.Register<ClothesPanel>("ClothesPanel")
        .Base<Engine::Behaviour>()
        .Field("clothesKindLabel", &ClothesPanel::clothesKindLabel)
        .Field("wearedLabel", &ClothesPanel::wearedLabel)
        .Field("defaultClothesKind", &ClothesPanel::defaultClothesKind)
        .Field("wearClothesButton", &ClothesPanel::wearClothesButton)
        .Field("clothesManager", &ClothesPanel::clothesManager)
        .Field("editedClothesKind", &ClothesPanel::editedClothesKind)
        .Method("UpdatePanel", &ClothesPanel::UpdatePanel);
    // The item is not a field, because ClothesPanel::UpdatePanel hands it over with SetItem before
    // showing the button.
    r.Register<WearClothesButton>("WearClothesButton").Base<GUI::PanelButton>().Field("label", &WearClothesButton::label);
    r.Register<MoveClothesButton>("MoveClothesButton")
        .Base<GUI::PanelButton>()
        .Field("direction", &MoveClothesButton::direction);
    // The kind is a field of the instance, so one class can serve a button for any kind.
    r.Register<SwitchEditedClothesKindButton>("SwitchEditedClothesKindButton")
        .Base<GUI::PanelButton>()
        .Field("clothesKind", &SwitchEditedClothesKindButton::clothesKind);
    // These two references can be preset, and Awake looks them up only when they are empty. The
    // camera, panels and game panel references are always looked up there, so they are not
    // registered.
    r.Register<ClothesShoppingZone>("ClothesShoppingZone")
        .Base<Engine::Behaviour>()
        .Field("clothesPanel", &ClothesShoppingZone::clothesPanel)
        .Field("dressStand", &ClothesShoppingZone::dressStand);
    // exitPanel decides the whole exit: MainMenu selects the menu camera and leaves the character
    // uncontrolled, while Game, the default, selects the player camera and returns control.
    r.Register<Shop::ExitClothesShoppingButton>("ExitClothesShoppingButton")
        .Base<GUI::PanelButton>()
        .Field("exitPanel", &Shop::ExitClothesShoppingButton::exitPanel);
    // The full namespace is spelled out because none of the using directives covers ColorManager.
    r.Register<App::Player::ColorManager::PlayerColorManager>("PlayerColorManager")
        .Base<Engine::Behaviour>()
        .Field("_renderer", &App::Player::ColorManager::PlayerColorManager::_renderer)
        .Field("materials", &App::Player::ColorManager::PlayerColorManager::materials)
        .MethodFn("SetColorIndex", [](App::Player::ColorManager::PlayerColorManager& m, const Engine::MethodArg& a) {
            // The argument arrives wrapped in a MethodArg, so a lambda unpacks it; the cast drops
            // any fraction, so 2.9 would select index 2.
            m.SetColorIndex(static_cast<int>(a.number));
        });
    using namespace App::Player::CharacterSelector;
    // Before the rest of the scene wakes: everything that looks for the player on creation finds the one made.
    r.Register<PlayerCreator>("PlayerCreator")
        .Base<Engine::Behaviour>()
        .Order(-1050)
        .Field("playerTemplates", &PlayerCreator::playerTemplates);
    // These methods can be called by name as well as from code; ExitCharacterSelectorButton, for
    // one, calls Revert directly.
    r.Register<PlayerSwitch>("PlayerSwitch")
        .Base<Engine::Behaviour>()
        .Field("players", &PlayerSwitch::players)
        .Method("MoveRight", &PlayerSwitch::MoveRight)
        .Method("MoveLeft", &PlayerSwitch::MoveLeft)
        .Method("SaveCurrent", &PlayerSwitch::SaveCurrent)
        .Method("Revert", &PlayerSwitch::Revert);
    // Marked abstract, as it serves only as the common base named by the selector buttons that
    // follow.
    r.Register<CharacterSelectorButtonBase>("CharacterSelectorButtonBase").Base<GUI::PanelButton>().Abstract();
    r.Register<CharacterSelectorButton>("CharacterSelectorButton").Base<CharacterSelectorButtonBase>();
    r.Register<ExitCharacterSelectorButton>("ExitCharacterSelectorButton").Base<CharacterSelectorButtonBase>();
    r.Register<SelectCharacterButton>("SelectCharacterButton").Base<CharacterSelectorButtonBase>();
    r.Register<PlayerSwitchMoveButton>("PlayerSwitchMoveButton")
        .Base<CharacterSelectorButtonBase>()
        .Field("right", &PlayerSwitchMoveButton::right);
    r.Register<SelectedAndSwitchBtn>("SelectedAndSwitchBtn").Base<CharacterSelectorButtonBase>();
    r.Register<GUI::PlayerColorButton>("PlayerColorButton")
        .Base<GUI::PanelButton>()
        .Field("colorIndex", &GUI::PlayerColorButton::colorIndex);
}

}  // namespace App::SaveSystem
