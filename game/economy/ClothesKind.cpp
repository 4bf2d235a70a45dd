/*
 * Gives the text for a clothes kind. The switch has no default, so a compiler can warn when a new
 * member lacks a case; a value outside the enum, such as 8, drops to the final return.
 */
#include "game/economy/ClothesKind.h"

namespace App::Player::Clothes {

const char* ClothesKindName(ClothesKind kind) {
    switch (kind) {
        case ClothesKind::Unsorted: return "Unsorted";
        case ClothesKind::Shirt: return "Shirt";
        case ClothesKind::Pants: return "Pants";
        case ClothesKind::Hat: return "Hat";
        case ClothesKind::Glasses: return "Glasses";
        case ClothesKind::Mask: return "Mask";
        case ClothesKind::Face: return "Face";
        case ClothesKind::Skin: return "Skin";
    }
    return "Unknown";
}

}  // namespace App::Player::Clothes
