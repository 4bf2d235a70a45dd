/*
 * Copies the bound character's armour into a slider each frame, through a reference that the
 * switch binding renews.
 */
#include "game/gui/PlayerArmorBar.h"

#include "engine/ui/Slider.h"
#include "game/core/Armor.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/gui/HudReport.h"

namespace App::GUI::Player {

void PlayerArmorBar::Awake() {
    HudReport::Add(GetWorld());
    // A slider assigned beforehand is kept; the lookup only fills an empty reference.
    if (!slider) slider.Reset(GetComponentSafe<Engine::Slider>(*this));
}

void PlayerArmorBar::Start() {
    binding.Bind(*this, [this](Engine::GameObject* character) {
        armor.Reset(character ? character->GetComponent<Armor>() : nullptr);
    });
}

void PlayerArmorBar::Update() {
    const Armor* a = armor.Get();
    Engine::Slider* s = slider.Get();
    if (a && s) s->SetValue(a->CurrentArmor());
}

}  // namespace App::GUI::Player
