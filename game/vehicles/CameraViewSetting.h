#pragma once
// How the vehicle chase camera frames one vehicle: its pitch above the vehicle's, how far behind and how high it
// sits, and the fixed views the camera key cycles through.
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class Transform;
template <class S>
class StructFields;
}  // namespace Engine

namespace App::Vehicles {

struct CameraViewSetting {
    float angle = 20.0f;
    float distance = 5.0f;
    float height = 1.0f;
    std::vector<Engine::Ref<Engine::Transform>> cameraViews;

    static void Describe(Engine::StructFields<CameraViewSetting>& f);
};

}  // namespace App::Vehicles
