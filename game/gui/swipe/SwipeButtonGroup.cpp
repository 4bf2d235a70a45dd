/*
 * Tells which buttons of a group are held or newly pressed, and switches their visibility by
 * control name. PressedDown compares the present state with the one Remember stored, so calling
 * Remember first would swallow the press.
 */
#include "game/gui/swipe/SwipeButtonGroup.h"

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/input/Input.h"
#include "engine/ui/TouchButton.h"

namespace App::GUI::SwipeManagement {

namespace {
bool Counts(const Engine::TouchButton* b) { return b && b->GetGameObject().ActiveInHierarchy(); }
}  // namespace

void SwipeButtonGroup::Describe(Engine::StructFields<SwipeButtonGroup>& fields) {
    fields.Field("buttons", &SwipeButtonGroup::buttons);
}

bool SwipeButtonGroup::Pressed() const { return HoldingFinger() >= 0; }

int SwipeButtonGroup::HoldingFinger() const {
    // With several buttons held, the first in list order gives the finger.
    for (const auto& ref : buttons)
        if (const Engine::TouchButton* b = ref.Get(); Counts(b) && b->IsHeld()) return b->Finger();
    return -1;
}

bool SwipeButtonGroup::PressedDown() const {
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Engine::TouchButton* b = buttons[i].Get();
        // Before the first Remember the stored list is empty, so a button already held then counts
        // as newly pressed.
        const bool before = i < heldBefore.size() && heldBefore[i];
        if (Counts(b) && b->IsHeld() && !before) return true;
    }
    return false;
}

void SwipeButtonGroup::Remember() {
    heldBefore.resize(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Engine::TouchButton* b = buttons[i].Get();
        // An inactive button is stored as not held, so one that becomes active under a finger
        // counts as a press.
        heldBefore[i] = Counts(b) && b->IsHeld();
    }
}

void SwipeButtonGroup::Show(Engine::Input& input) const {
    // Inactive buttons are included, so one switched off while hidden still gets its visibility
    // back.
    for (const auto& ref : buttons)
        if (const Engine::TouchButton* b = ref.Get()) input.SetVisible(b->ControlName(), true);
}

void SwipeButtonGroup::Hide(Engine::Input& input) const {
    for (const auto& ref : buttons)
        if (const Engine::TouchButton* b = ref.Get()) input.SetVisible(b->ControlName(), false);
}

bool SwipeButtonGroup::ButtonsActive() const {
    for (const auto& ref : buttons)
        if (Counts(ref.Get())) return true;
    return false;
}

}  // namespace App::GUI::SwipeManagement
