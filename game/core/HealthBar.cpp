/*
 * Polls the bound health each frame and sends its fraction to the slider and its points to the
 * label. Bind exchanges the health and makes the remembered values invalid, which forces a label
 * refresh.
 */
#include "game/core/HealthBar.h"

#include <string>

#include "game/core/ComponentLookupExtensions.h"
#include "game/core/Health.h"

namespace App {

void HealthBar::Awake() {
    if (!slider) slider.Reset(GetComponentSafe<Engine::Slider>(*this));
}

void HealthBar::Bind(Health* target) {
    health.Reset(target);
    lastMaxHealth = -1.0f;  // the label shows the new health at once
    lastHealth = -1.0f;
}

void HealthBar::Update() {
    Health* h = health.Get();
    // Without a health, slider and label keep what they last showed.
    if (!h) return;
    float current = h->GetCurrentHealthNumeric();
    float max = h->maxHealth;
    if (Engine::Slider* s = slider.Get()) s->SetValue(max > 0.0f ? current / max : 0.0f);
    // Text is built only after a change; the casts drop fractions, so 99.9 of 500 reads 99/500.
    if (Engine::Text* text = label.Get(); text && (current != lastHealth || max != lastMaxHealth))
        text->SetText(std::to_string(static_cast<int>(current)) + "/" + std::to_string(static_cast<int>(max)));
    lastHealth = current;
    lastMaxHealth = max;
}

}  // namespace App
