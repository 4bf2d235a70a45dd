#pragma once
// Registers the motorbike's component types.
namespace App::Vehicles::Motorbike {
void RegisterMotorbikeTypes();
}
