/*
 * Each frame the energy's fraction, not its points, goes to the slider; a frame with either
 * reference empty is skipped.
 */
#include "game/core/EnergyBar.h"

#include "game/core/ComponentLookupExtensions.h"
#include "game/core/EnergyScript.h"

namespace App {

void EnergyBar::Awake() {
    if (!slider) slider.Reset(GetComponentSafe<Engine::Slider>(*this));
}

void EnergyBar::Update() {
    EnergyScript* e = energy.Get();
    Engine::Slider* s = slider.Get();
    if (e && s) s->SetValue(e->GetCurrentEnergy());
}

}  // namespace App
