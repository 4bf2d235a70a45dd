#pragma once
// The one job mission that runs at a time (a fire to put out, a passenger to carry). A dispatcher starts a
// mission and gets its key (1, 2, 3, ... in order, never reused); with the key it sets the job text, the map
// target, the reward and the time limit, asks whether its mission is still the current one, and finishes it.
// Every call with a key other than the current one does nothing and returns false: that is how a dispatcher
// learns that its mission was replaced. Starting a mission silently replaces the current one (its callback is
// told, without a success or failure message). The job and the outcome show in the mission label, the time left
// in the mission time label (both inside the shared mission-text widget); the target is marked on the mini-map,
// and the reward is paid into the player's coins on success. Found through the service locator.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/gui/map/TargetCursorType.h"

namespace App::GUI {
class MiniMap;
}
namespace App::SaveSystem {
class PlayerSaveEntity;
}

namespace App::Missions {

class MissionLabel;
class MissionTimeLabel;

class MissionManager : public Engine::Behaviour {
public:
    static constexpr const char* JobFormat = "Job: {0}";
    static constexpr const char* SuccessText = "Mission successful!";
    static constexpr const char* FailureText = "Mission failed!";
    static constexpr float OutcomeShownFor = 5.0f;
    static constexpr const char* ReportSection = "mission";

    Engine::Ref<GUI::MiniMap> miniMap;
    Engine::Ref<MissionLabel> missionLabel;
    Engine::Ref<MissionTimeLabel> missionTimeLabel;
    std::shared_ptr<SaveSystem::PlayerSaveEntity> playerSave;
    int32_t counter = 0;
    int32_t missionKey = 0;
    int32_t rewards = 0;
    std::function<void()> AfterStopMissionCallback;

    int32_t StartMission(const std::string& jobText, std::function<void()> afterStopMissionCallback);
    bool CompareMission(int32_t key) const;
    bool SetJobText(int32_t key, const std::string& jobText);
    bool SetMapTarget(int32_t key, const Engine::Vec3& position, GUI::TargetCursorType targetCursorType);
    bool SetRewards(int32_t key, int32_t value);
    int32_t GetRewards() const { return rewards; }
    bool SetRemainTime(int32_t key, float remainTime);
    bool FinishMission(int32_t key, bool success);

    // What the job text says, with the job's text in it.
    static std::string JobLine(const std::string& jobText);
    // The current mission for the report: its key, job, kind (by its map target), time left and reward, and the
    // missions started, won and lost so far.
    nlohmann::json Report() const;

    void Awake() override;

private:
    void Wire();
    void ClearMapTarget();
    void Show(const std::string& text, float hideAfter);

    std::string job;
    GUI::TargetCursorType kind = GUI::TargetCursorType::None;
    int succeeded = 0;
    int failed = 0;
};

}  // namespace App::Missions
