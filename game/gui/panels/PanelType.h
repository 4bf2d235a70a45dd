#pragma once
// The mutually exclusive screens of the game. The values are stored in scene data (a panel's or a button's
// designer-set type), so they never change.
#include <cstdint>

namespace App::GUI {

enum class PanelType : int32_t {
    Unknown = 0,
    Game = 1,
    Vehicle = 2,
    ClothesShop = 3,
    GunShop = 4,
    Pause = 5,
    Dead = 6,
    Busted = 7,
    Map = 8,
    MainMenu = 9,
    Helicopter = 10,
    Bicycle = 11,
    Options = 12,
    CharacterSelector = 13,
    Flying = 14,
};

// Every member, in value order.
inline constexpr PanelType AllPanelTypes[] = {
    PanelType::Unknown, PanelType::Game,   PanelType::Vehicle,    PanelType::ClothesShop, PanelType::GunShop,
    PanelType::Pause,   PanelType::Dead,   PanelType::Busted,     PanelType::Map,         PanelType::MainMenu,
    PanelType::Helicopter, PanelType::Bicycle, PanelType::Options, PanelType::CharacterSelector, PanelType::Flying,
};

// The member's name ("Game", "CharacterSelector"); "Unknown" for a value outside the enumeration.
const char* PanelTypeName(PanelType type);

}  // namespace App::GUI
