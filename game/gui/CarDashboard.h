#pragma once
// The dashboard of the car the player drives, every frame while the vehicle camera is on: the speed in whole km/h,
// the gear (its number in green, "R" in red, "N" in white), the revolution counter's needle and the nitro bar, all
// read from the traffic brain of the vehicle the camera follows. Each widget is optional. Its pictures and texts
// are drawn only then, so that on foot it shows nothing even where no vehicle panel hides it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace App::Camera {
class VehicleCamera;
}
namespace App::Vehicles {
class AIVehicle;
}

namespace App::GUI {

class CarDashboard : public Engine::Behaviour {
public:
    static constexpr Engine::Vec4 Green{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr Engine::Vec4 Red{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Engine::Vec4 White{1.0f, 1.0f, 1.0f, 1.0f};

    Engine::Ref<Engine::Text> speedText;
    Engine::Ref<Engine::Text> gearText;
    Engine::Ref<Engine::Image> tachometerNeedle;
    Engine::Ref<Engine::Image> nitroBarInner;

    struct Gear {
        std::string text;
        Engine::Vec4 colour;
    };
    // The gear as the dashboard writes it.
    static Gear GearOf(const Vehicles::AIVehicle& vehicle);
    // The needle's turn about the screen axis, in degrees, for the motor's revolutions per minute.
    static float NeedleAngle(float motorRPM);

    bool Shown() const { return shown; }

    void Awake() override;
    void Update() override;

private:
    void Show(bool value);

    bool shown = true;
    Engine::Ref<Camera::VehicleCamera> vehicleCamera;
};

}  // namespace App::GUI
