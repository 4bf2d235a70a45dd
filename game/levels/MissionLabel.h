#pragma once
// The line of the mission-text widget that tells the job and how it ended: shown until replaced, or hidden again
// after a while. Hidden until the first mission.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/DurationTimer.h"

namespace Engine {
class Text;
}

namespace App::Missions {

class MissionLabel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> label;
    DurationTimer hideTimer;
    bool initialized = false;

    // Shows `text`; hideAfter > 0 hides it that many seconds later, otherwise it stays until replaced.
    void Show(const std::string& text, float hideAfter);
    void Hide();
    const std::string& Shown() const;

    void Awake() override;
    void Update() override;

private:
    void Initialize();
};

}  // namespace App::Missions
