#pragma once
// Shows a health as a slider (and, with a label, as "current/max" in whole points).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace App {

class Health;

class HealthBar : public Engine::Behaviour {
public:
    Engine::Ref<Health> health;
    Engine::Ref<Engine::Text> label;
    Engine::Ref<Engine::Slider> slider;

    void Awake() override;
    void Update() override;

protected:
    void Bind(Health* target);

private:
    float lastMaxHealth = -1.0f;
    float lastHealth = -1.0f;
};

}  // namespace App
