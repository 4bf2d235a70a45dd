#pragma once
// The kinds of clothes a character wears; Unsorted means that no kind is being edited.
#include <cstdint>

namespace App::Player::Clothes {

enum class ClothesKind : int32_t { Unsorted = 0, Shirt = 1, Pants = 2, Hat = 3, Glasses = 4, Mask = 5, Face = 6, Skin = 7 };

// The member's name ("Hat"); "Unknown" for a value that is not a member.
const char* ClothesKindName(ClothesKind kind);

}  // namespace App::Player::Clothes
