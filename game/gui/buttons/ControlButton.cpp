/*
 * Passes a named control's press on to the button of the same object, and counts per world how
 * many enabled components hold each input context. OnEnable and OnDisable must see the same
 * `context`, or the first name stays held.
 */
#include "game/gui/buttons/ControlButton.h"

#include <map>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/core/ComponentLookupExtensions.h"

namespace App::GUI {

namespace {
// How many shown buttons hold each context, per world.
struct ContextHolds {
    std::map<std::string, int> holds;
};

void Hold(Engine::World& world, const std::string& context, int change) {
    if (context.empty()) return;
    int& n = world.Slot<ContextHolds>().holds[context];
    // With two holders, the first release leaves 1 and the context stays on.
    n = std::max(0, n + change);
    world.Slot<Engine::Input>().SetContext(context, n > 0);
}
}  // namespace

void ControlButton::Awake() { button.Reset(GetComponentSafe<Engine::Button>(*this)); }

void ControlButton::OnEnable() { Hold(GetWorld(), context, +1); }

void ControlButton::OnDisable() { Hold(GetWorld(), context, -1); }

void ControlButton::Update() {
    if (control.empty() || !GetWorld().Slot<Engine::Input>().GetButtonDown(control)) return;
    if (Engine::Button* b = button.Get()) b->Click();
}

}  // namespace App::GUI
