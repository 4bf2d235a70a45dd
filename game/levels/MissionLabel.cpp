/*
 * Shows one line of text by switching the whole game object on and off, with a timer polled in
 * Update to end messages that were given a time.
 */
#include "game/levels/MissionLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/ComponentLookupExtensions.h"

namespace App::Missions {

namespace {
// Shown returns a reference, so its empty answer needs an object that outlives the call.
const std::string Nothing;
}

void MissionLabel::Awake() { Initialize(); }

void MissionLabel::Initialize() {
    if (initialized) return;
    initialized = true;
    label.Reset(GetComponentSafe<Engine::Text>(*this));
    Hide();
}

void MissionLabel::Show(const std::string& text, float hideAfter) {
    // Needed when Show comes before Awake: a first Initialize running later would hide the text
    // just shown.
    Initialize();
    Engine::Text* shown = label.Get();
    if (!shown) return;
    shown->SetText(text);
    GetGameObject().SetActive(true);
    if (hideAfter > 0.0f) hideTimer.Run(hideAfter);
    else hideTimer.Stop();
}

void MissionLabel::Hide() {
    GetGameObject().SetActive(false);
    hideTimer.Stop();
}

const std::string& MissionLabel::Shown() const {
    const Engine::Text* shown = label.Get();
    return shown && GetGameObject().ActiveSelf() ? shown->GetText() : Nothing;
}

void MissionLabel::Update() {
    if (hideTimer.Done()) Hide();
}

}  // namespace App::Missions
