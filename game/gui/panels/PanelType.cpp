/*
 * Translates panel types to readable names, which the panels report uses for the active panel.
 */
#include "game/gui/panels/PanelType.h"

namespace App::GUI {

const char* PanelTypeName(PanelType type) {
    // There is no default case, so a compiler that checks enum switches can point out a new member
    // that has no name here.
    switch (type) {
        case PanelType::Unknown: return "Unknown";
        case PanelType::Game: return "Game";
        case PanelType::Vehicle: return "Vehicle";
        case PanelType::ClothesShop: return "ClothesShop";
        case PanelType::GunShop: return "GunShop";
        case PanelType::Pause: return "Pause";
        case PanelType::Dead: return "Dead";
        case PanelType::Busted: return "Busted";
        case PanelType::Map: return "Map";
        case PanelType::MainMenu: return "MainMenu";
        case PanelType::Helicopter: return "Helicopter";
        case PanelType::Bicycle: return "Bicycle";
        case PanelType::Options: return "Options";
        case PanelType::CharacterSelector: return "CharacterSelector";
        case PanelType::Flying: return "Flying";
    }
    // A number cast to the enumeration may match no case: 15 ends here.
    return "Unknown";
}

}  // namespace App::GUI
