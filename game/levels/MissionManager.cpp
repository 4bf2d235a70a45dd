/*
 * Keeps one mission slot whose key gates every change. StartMission fills it and hands out the
 * key, the setters and FinishMission act only while that key matches, and a missionKey of 0 means
 * the slot is empty. Wire looks up the widgets, the mini-map and the save data on demand, and
 * whatever is not found simply leaves its part undone. A countdown that runs out ends in
 * FinishMission with success false, the same path as a failure reported by the dispatcher.
 */
#include "game/levels/MissionManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/PlayerSaveEntity.h"
#include "game/economy/SaveEntities.h"
#include "game/gui/SharedGui.h"
#include "game/gui/map/MiniMap.h"
#include "game/levels/MissionLabel.h"
#include "game/levels/MissionTimeLabel.h"

namespace App::Missions {

namespace {
const char* KindName(GUI::TargetCursorType type) {
    switch (type) {
        case GUI::TargetCursorType::Taxi: return "taxi";
        case GUI::TargetCursorType::Fire: return "fire";
        case GUI::TargetCursorType::Ambulance: return "ambulance";
        case GUI::TargetCursorType::None: break;
    }
    return "none";
}
}  // namespace

void MissionManager::Awake() {
    // The section searches the world for the manager each time it is built instead of capturing
    // this, and reports null when there is none.
    Engine::RunReport::AddSection(GetWorld(), ReportSection, [](Engine::World& world) {
        const MissionManager* manager = world.FindObjectOfType<MissionManager>();
        return manager ? manager->Report() : nlohmann::json(nullptr);
    });
    Wire();
}

// Fills only the references that are still empty, so it can be repeated before each use and picks
// up services that were not there yet in Awake.
void MissionManager::Wire() {
    if (!miniMap) miniMap.Reset(ServiceLocator::Get<GUI::MiniMap>(false));
    if (!missionLabel || !missionTimeLabel)
        if (const GUI::SharedGui* shared = ServiceLocator::Get<GUI::SharedGui>(false))
            if (Engine::GameObject* widget = shared->missionText.Get()) {
                if (!missionLabel) missionLabel.Reset(widget->GetComponentInChildren<MissionLabel>(true));
                if (!missionTimeLabel) missionTimeLabel.Reset(widget->GetComponentInChildren<MissionTimeLabel>(true));
            }
    if (!playerSave)
        if (SaveSystem::SaveEntities* saves = ServiceLocator::Get<SaveSystem::SaveEntities>(false))
            playerSave = saves->PlayerSave();
}

std::string MissionManager::JobLine(const std::string& jobText) {
    std::string line = JobFormat;
    // JobFormat must keep its "{0}": without it find returns npos and replace throws. With "Job:
    // {0}" the three characters at index 5 give way to the job text.
    line.replace(line.find("{0}"), 3, jobText);
    return line;
}

void MissionManager::Show(const std::string& text, float hideAfter) {
    Wire();
    if (MissionLabel* label = missionLabel.Get()) label->Show(text, hideAfter);
}

void MissionManager::ClearMapTarget() {
    kind = GUI::TargetCursorType::None;
    if (GUI::MiniMap* map = miniMap.Get()) map->DeactivateTargetCursor();
}

int32_t MissionManager::StartMission(const std::string& jobText, std::function<void()> afterStopMissionCallback) {
    Wire();
    // Cleared here so that a mission that never sets a reward cannot pay its predecessor's.
    rewards = 0;
    if (MissionTimeLabel* clock = missionTimeLabel.Get()) clock->AbortCountdown();
    if (missionKey > 0 && AfterStopMissionCallback) {
        ClearMapTarget();
        // Taken first: the replaced mission's callback may itself ask the manager things.
        std::function<void()> replaced = std::move(AfterStopMissionCallback);
        AfterStopMissionCallback = nullptr;
        replaced();
    }
    kind = GUI::TargetCursorType::None;
    AfterStopMissionCallback = std::move(afterStopMissionCallback);
    // Incremented before use, so the first key is 1 and 0 stays free to mean no mission.
    missionKey = ++counter;
    job = jobText;
    Show(JobLine(jobText), 0.0f);
    return missionKey;
}

// The first test matters while no mission runs: missionKey is then 0, and a caller holding 0 would
// otherwise match.
bool MissionManager::CompareMission(int32_t key) const { return missionKey > 0 && key == missionKey; }

bool MissionManager::SetJobText(int32_t key, const std::string& jobText) {
    if (!CompareMission(key)) return false;
    job = jobText;
    Show(JobLine(jobText), 0.0f);
    return true;
}

bool MissionManager::SetMapTarget(int32_t key, const Engine::Vec3& position, GUI::TargetCursorType targetCursorType) {
    if (!CompareMission(key)) return false;
    Wire();
    kind = targetCursorType;
    if (GUI::MiniMap* map = miniMap.Get()) map->ActivateTargetCursor(position, targetCursorType);
    return true;
}

bool MissionManager::SetRewards(int32_t key, int32_t value) {
    if (!CompareMission(key)) return false;
    rewards = value;
    return true;
}

bool MissionManager::SetRemainTime(int32_t key, float remainTime) {
    if (!CompareMission(key)) return false;
    Wire();
    if (MissionTimeLabel* clock = missionTimeLabel.Get()) {
        // The callback tests a Ref when the time is up instead of relying on a raw this, and
        // carries the key so that it can fail only the mission it was started for.
        Engine::Ref<MissionManager> self(this);
        clock->StartCountdown(remainTime, [self, key] {
            if (MissionManager* manager = self.Get()) manager->FinishMission(key, false);
        });
    }
    return true;
}

bool MissionManager::FinishMission(int32_t key, bool success) {
    if (!CompareMission(key)) return false;
    Wire();
    ClearMapTarget();
    if (success) {
        ++succeeded;
        Show(SuccessText, OutcomeShownFor);
        // Paid before rewards is cleared below; without a player save the mission still counts as
        // succeeded.
        if (rewards > 0 && playerSave) {
            playerSave->score += rewards;
            playerSave->Save(true);
        }
    } else {
        ++failed;
        Show(FailureText, OutcomeShownFor);
    }
    missionKey = 0;
    rewards = 0;
    job.clear();
    // After a timeout the clock has already reset itself and this changes nothing; after an
    // earlier finish it stops the countdown.
    if (MissionTimeLabel* clock = missionTimeLabel.Get()) clock->AbortCountdown();
    // Key, reward and job are cleared by now, so the callback may start the next mission without
    // this call wiping it. The function is moved out first because such a StartMission assigns the
    // member anew.
    std::function<void()> stopped = std::move(AfterStopMissionCallback);
    AfterStopMissionCallback = nullptr;
    if (stopped) stopped();
    return true;
}

nlohmann::json MissionManager::Report() const {
    nlohmann::json current = nullptr;
    if (missionKey > 0) {
        const MissionTimeLabel* clock = missionTimeLabel.Get();
        // -1 stands for no running countdown and becomes null in the report. Otherwise the time is
        // rounded to tenths: 12.34 gives round(123.4) / 10 = 12.3.
        const float left = clock && clock->Counting() ? clock->remainTime : -1.0f;
        current = {{"key", missionKey},
                   {"job", job},
                   {"kind", KindName(kind)},
                   {"timeLeft", left < 0.0f ? nlohmann::json(nullptr) : nlohmann::json(std::round(left * 10.0f) / 10.0f)},
                   {"reward", rewards}};
    }
    return {{"current", current}, {"started", counter}, {"succeeded", succeeded}, {"failed", failed}};
}

}  // namespace App::Missions
