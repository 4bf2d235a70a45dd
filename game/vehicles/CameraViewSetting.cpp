/*
 * Binds the names angle, distance, height and cameraViews to the struct's members, so that generic
 * engine code can reach them by name.
 */
#include "game/vehicles/CameraViewSetting.h"

#include "engine/core/Transform.h"
#include "engine/data/Fields.h"

namespace App::Vehicles {

void CameraViewSetting::Describe(Engine::StructFields<CameraViewSetting>& f) {
    f.Field("angle", &CameraViewSetting::angle)
        .Field("distance", &CameraViewSetting::distance)
        .Field("height", &CameraViewSetting::height)
        .Field("cameraViews", &CameraViewSetting::cameraViews);
}

}  // namespace App::Vehicles
