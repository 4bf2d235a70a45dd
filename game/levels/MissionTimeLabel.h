#pragma once
// The countdown line of the mission-text widget: minutes and seconds left ("MM:SS", whole hours dropped), counted
// on the scaled frame clock so that it stops with the game. When the time is up it calls back once (the mission
// fails) and hides. Shown only while a countdown runs.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

namespace App::Missions {

class MissionTimeLabel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> label;
    float remainTime = -1.0f;
    int lastRemainTimeInt = -1;
    std::function<void()> AfterTimeExceed;
    bool initialized = false;

    void StartCountdown(float remainTime, std::function<void()> afterTimeExceed);
    void AbortCountdown();
    bool Counting() const { return remainTime > 0.0f; }
    // "MM:SS" of a whole number of seconds, the hours dropped.
    static std::string Format(int seconds);

    void Awake() override;
    void Update() override;

private:
    void Initialize();
};

}  // namespace App::Missions
