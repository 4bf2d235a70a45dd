#pragma once
// The main camera as the city carries it: the five camera behaviours (the on-foot rig enabled), the manager and
// the orbit rig, for the camera tests.
#include <string>

#include "engine/core/Math.h"

namespace CameraTests {

// JSON objects with a comma after; `vehicleCamera` adds fields to the vehicle camera (with a leading comma).
inline std::string CameraObjects(const std::string& vehicleCamera = "") {
    return R"(
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 4, -8], "rotation": [15, 0, 0], "components": [
    {"type": "Camera"}, {"type": "CameraManager"}, {"type": "RigInputSource"},
    {"type": "RigCamera", "cameraController": "/Camera Rig"},
    {"type": "VehicleCamera", "enabled": false)" + vehicleCamera + R"(},
    {"type": "HelicopterCamera", "enabled": false},
    {"type": "GunShopCamera", "enabled": false},
    {"type": "ClothesShopCamera", "enabled": false}]},
  {"name": "Camera Rig", "components": [
    {"type": "OrbitCamera", "enabled": false, "camera": "/Main Camera", "input": "/Main Camera", "distance": 4}]},)";
}

inline float Gap(const Engine::Vec3& a, const Engine::Vec3& b) { return Engine::Math::Distance(a, b); }

}  // namespace CameraTests
