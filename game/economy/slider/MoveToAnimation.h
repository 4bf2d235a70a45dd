#pragma once
// Glides its object to a point at a steady speed and stops there exactly.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace App::Shop::Slider {

class MoveToAnimation : public Engine::Behaviour {
public:
    float speed = 0.0f;

    void MoveTo(const Engine::Vec3& position, float newSpeed);
    void Stop() { running = false; }
    bool Running() const { return running; }

    void Update() override;

private:
    Engine::Vec3 target{0.0f};
    bool running = false;
};

}  // namespace App::Shop::Slider
