#pragma once

namespace App::Shop {

// The gun shop's items, view, buttons, zone and carousel.
void RegisterShopTypes();

}  // namespace App::Shop
