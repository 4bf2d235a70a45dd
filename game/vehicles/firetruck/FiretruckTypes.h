#pragma once
// Registers the fire truck's turret, water cannon and the player's control of them.
namespace App::Vehicles {

void RegisterFiretruckTypes();

}  // namespace App::Vehicles
