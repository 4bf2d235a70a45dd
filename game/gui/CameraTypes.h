#pragma once
namespace App::Camera {
// Registers the cameras' components and their designer data, with what the shop cameras look at.
void RegisterCameraTypes();
}  // namespace App::Camera
