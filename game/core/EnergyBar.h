#pragma once
// Shows an energy as a slider.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"

namespace App {

class EnergyScript;

class EnergyBar : public Engine::Behaviour {
public:
    Engine::Ref<EnergyScript> energy;
    Engine::Ref<Engine::Slider> slider;

    void Awake() override;
    void Update() override;
};

}  // namespace App
