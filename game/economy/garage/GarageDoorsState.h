/*
 * Defines the door states with explicit numbers, so reordering the list does not change their
 * values.
 */
#pragma once
#include <cstdint>

namespace App::Garage {

enum class GarageDoorsState : int32_t { Opening = 0, Closing = 1, Opened = 2, Closed = 3 };

const char* GarageDoorsStateName(GarageDoorsState state);

}  // namespace App::Garage
