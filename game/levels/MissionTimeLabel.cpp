/*
 * Counts down frame by frame, rewrites the text only when the rounded second changes, and resets
 * itself on expiry before calling back. A remainTime of zero or less means idle.
 */
#include "game/levels/MissionTimeLabel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/core/ComponentLookupExtensions.h"

namespace App::Missions {

void MissionTimeLabel::Awake() { Initialize(); }

void MissionTimeLabel::Initialize() {
    if (initialized) return;
    // Set before AbortCountdown, which calls Initialize again and would otherwise recurse without
    // end.
    initialized = true;
    label.Reset(GetComponentSafe<Engine::Text>(*this));
    AbortCountdown();
}

void MissionTimeLabel::StartCountdown(float time, std::function<void()> afterTimeExceed) {
    Initialize();
    remainTime = time;
    lastRemainTimeInt = -1;
    AfterTimeExceed = std::move(afterTimeExceed);
    GetGameObject().SetActive(true);
}

void MissionTimeLabel::AbortCountdown() {
    Initialize();
    remainTime = -1.0f;
    lastRemainTimeInt = -1;
    AfterTimeExceed = nullptr;
    GetGameObject().SetActive(false);
}

std::string MissionTimeLabel::Format(int seconds) {
    // 3725 seconds are 62 minutes and 5 seconds; 62 % 60 leaves 2, so the text is "02:05".
    const int minutes = (seconds / 60) % 60;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds % 60);
    return text;
}

void MissionTimeLabel::Update() {
    if (remainTime <= 0.0f) return;
    remainTime -= GetWorld().GetTime().DeltaTime();
    // Halves go to the even neighbour.
    const int n = static_cast<int>(std::nearbyint(remainTime));
    if (n != lastRemainTimeInt) {
        lastRemainTimeInt = n;
        // A long frame can overshoot: 0.2 left minus 1.0 rounds to -1, shown as zero.
        if (Engine::Text* shown = label.Get()) shown->SetText(Format(std::max(n, 0)));
    }
    if (remainTime > 0.0f) return;
    remainTime = -1.0f;
    lastRemainTimeInt = -1;
    // Moved out after the reset, so a callback that starts a new countdown keeps it.
    std::function<void()> exceeded = std::move(AfterTimeExceed);
    AfterTimeExceed = nullptr;
    GetGameObject().SetActive(false);
    if (exceeded) exceeded();
}

}  // namespace App::Missions
