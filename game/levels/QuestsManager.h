#pragma once
// Scene service running the standing quests: five counted tasks (cars and motorbikes taken over, vehicles
// destroyed, gang members and police officers killed) and the coin collection. Each report advances its
// counter, shows it on the task's label and stores it at once; a task reaching its target shows a banner and
// pays a reward. When all five are done the targets double and a new stage begins; after the fifth stage, with
// every coin collected, the final screen ends the game.
//
// Everything is kept under plain keys of the key-value store ("coiny", "carN" ... "copMax", "questCounter"), so
// progress survives restarts. A stage is stored as one change, its number together with its doubled targets, and
// the task flags are rebuilt from the stored counters on creation: a restart at any moment neither loses a stage
// nor pays a task's reward twice. In the menu scene the manager stays idle.
#include <array>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "game/core/GameConfigAsset.h"

namespace Engine {
class KeyValueStore;
class Text;
class World;
}  // namespace Engine
namespace App::SaveSystem {
class PlayerSaveEntity;
}

namespace App::Levels {

class QuestsManager : public Engine::Behaviour {
public:
    static constexpr const char* SectionName = "quests";
    static constexpr const char* CoinsKey = "coiny";
    static constexpr const char* StageKey = "questCounter";
    // Stages 0 to 3 end in a new stage; the fifth completion, with every coin, ends the game.
    static constexpr int FinalStage = 5;
    static constexpr int CoinTarget = 31;
    static constexpr float TaskBannerTime = 2.0f;
    static constexpr float StageBannerDelay = 2.0f;
    static constexpr float StageBannerTime = 4.0f;
    static constexpr float GameFinishDelay = 2.0f;
    // Reward: a draw in [RewardDrawMin, RewardDrawMax) rounded down to a multiple of RewardStep.
    static constexpr int RewardDrawMin = 100;
    static constexpr int RewardDrawMax = 300;
    static constexpr int RewardStep = 50;

    enum class Task { Car, Bike, Vehicle, Gang, Cop };
    static constexpr int TaskCount = 5;

    std::shared_ptr<SaveSystem::PlayerSaveEntity> playerSave;
    Engine::AssetRef<GameConfigAsset> gameConfig;

    // Designer data: the task labels, the banner (its text component shows completions) and the final screen.
    Engine::Ref<Engine::Text> coiny;
    Engine::Ref<Engine::Text> Gangster;
    Engine::Ref<Engine::Text> streetCop;
    Engine::Ref<Engine::Text> car;
    Engine::Ref<Engine::Text> bike;
    Engine::Ref<Engine::Text> vehicle;
    Engine::Ref<Engine::GameObject> konecHry;
    Engine::Ref<Engine::GameObject> dalsiLevel;

    int coinyy = 0, gang = 0, cop = 0, carN = 0, bikeN = 0, vehicN = 0;
    int coinyyMax = CoinTarget, gangMax = 3, copMax = 3, carNMax = 3, bikeNMax = 2, vehicNMax = 3;
    bool coinyyBool = false, gangBool = false, copBool = false, carNBool = false, bikeNBool = false,
         vehicNBool = false;
    bool konec = false;
    int questCounter = 0;

    // The counting reports; a report for a finished task does nothing.
    void pridateCar() { Count(Task::Car); }
    void pridateBike() { Count(Task::Bike); }
    void pridateVehicle() { Count(Task::Vehicle); }
    void pridateGang() { Count(Task::Gang); }
    void pridateCop() { Count(Task::Cop); }
    void ProccessCoin();

    // Delayed steps, called by name.
    void dalsiLevelHide();
    void NextLevel();
    void GameFinish();

    bool Idle() const { return idle; }
    int Progress(Task task) const;
    int Target(Task task) const;
    bool Done(Task task) const;
    // Rewards paid since the scene started, and their sum.
    int RewardsPaid() const { return rewardsPaid; }
    int RewardCoins() const { return rewardCoins; }

    static nlohmann::json Build(Engine::World& world);

    void Update() override;

protected:
    void Awake() override;

private:
    struct TaskData {
        const char* key;
        const char* maxKey;
        const char* prefix;
        int initialMax;
        int QuestsManager::*count;
        int QuestsManager::*max;
        bool QuestsManager::*done;
        Engine::Ref<Engine::Text> QuestsManager::*label;
    };
    static const std::array<TaskData, TaskCount> Tasks;
    static const TaskData& Data(Task task) { return Tasks[static_cast<size_t>(task)]; }

    void Count(Task task);
    void checkingBool();
    void RewardMission();
    void ShowTaskLabel(const TaskData& task);
    void ShowBanner(const std::string& text);
    void WriteInitialValues(Engine::KeyValueStore& store);
    void ReadStored(Engine::KeyValueStore* store);
    bool AllTasksDone() const;

    bool idle = false;
    int rewardsPaid = 0;
    int rewardCoins = 0;
};

}  // namespace App::Levels
