#pragma once
// Registers the road network's and the street traffic's component types.
namespace App::Vehicles {
void RegisterTrafficTypes();
}
