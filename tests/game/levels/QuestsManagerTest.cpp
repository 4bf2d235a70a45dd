// The standing quests on a store file that outlives restarts: the labels and stored keys of a fresh install, a
// task that reaches its target (banner, one reward), stages that double the targets and survive a restart at any
// moment, and the last stage, which ends the game with every coin and never pays a task twice.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/SaveTestSupport.h"
#include "game/core/GameStore.h"
#include "game/economy/SaveEntities.h"
#include "game/levels/QuestKills.h"
#include "game/levels/QuestsManager.h"

using namespace App;
using App::Levels::QuestsManager;
using Task = QuestsManager::Task;

namespace {

constexpr const char* ScoreKey = "SaveRoot>playerSave|Param:score";
constexpr std::array<const char*, 5> TargetKeys = {"carNMax", "bikeNMax", "vehicNMax", "gangMax", "copMax"};
constexpr std::array<const char*, 5> ProgressKeys = {"carN", "bikeN", "vehicN", "gang", "cop"};

std::string Label(const char* name) {
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "Text"}]})";
}

// The quests with their labels, banner and final screen, in a game that pays rewards.
const std::string Scene = R"({"objects": [
  {"name": "Services", "components": [{"type": "ConfigContainer", "gameConfig": "game_config"}, {"type": "SaveEntities"}]},
  {"name": "HUD", "children": [)" + Label("Coins") + "," + Label("Cars") + "," + Label("Bikes") + "," +
                          Label("Vehicles") + "," + Label("Gang") + "," + Label("Cops") + R"(,
     {"name": "Banner", "components": [{"type": "Text"}]},
     {"name": "Finished", "active": false}]},
  {"name": "Quests", "components": [{"type": "QuestsManager", "coiny": "/HUD/Coins", "car": "/HUD/Cars",
     "bike": "/HUD/Bikes", "vehicle": "/HUD/Vehicles", "Gangster": "/HUD/Gang", "streetCop": "/HUD/Cops",
     "dalsiLevel": "/HUD/Banner", "konecHry": "/HUD/Finished"}]}]})";

class QuestsManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    void Start() {
        env->world->MakeCurrent();
        TestSupport::BuildScene(*env->world, Scene);
        env->world->RunFrames(1, 0.02f);
    }
    // The app closed (the store committed) and started again on the same file.
    void Restart() {
        env->world->RunFrames(1, 0.02f);
        const std::string path = env->path;
        env->world.reset();
        env->store.reset();
        env->store = std::make_unique<Engine::KeyValueStore>();
        ASSERT_TRUE(env->store->Open(path));
        env->world = TestSupport::MakeWorld();
        GameStore::Set(*env->world, env->store.get());
        Start();
    }
    QuestsManager& Quests() const { return *env->world->FindObjectOfType<QuestsManager>(); }
    std::string Text(const char* path) const { return env->world->Find(path)->GetComponent<Engine::Text>()->GetText(); }
    bool BannerShown() const { return env->world->Find("HUD/Banner")->GetComponent<Engine::Text>()->IsEnabled(); }
    int Score() const { return env->world->FindObjectOfType<SaveSystem::SaveEntities>()->PlayerSave()->score; }
    void Report(Task task, int times) {
        for (int i = 0; i < times; ++i) switch (task) {
                case Task::Car: Quests().pridateCar(); break;
                case Task::Bike: Quests().pridateBike(); break;
                case Task::Vehicle: Quests().pridateVehicle(); break;
                case Task::Gang: Quests().pridateGang(); break;
                case Task::Cop: Quests().pridateCop(); break;
            }
    }
    // Brings every task to its target.
    void FinishStage() {
        for (int i = 0; i < QuestsManager::TaskCount; ++i) {
            const auto task = static_cast<Task>(i);
            Report(task, Quests().Target(task) - Quests().Progress(task));
        }
    }
    void Store(const std::array<int, 5>& progress, const std::array<int, 5>& targets, int stage, int coins) {
        for (size_t i = 0; i < 5; ++i) {
            env->store->SetInt(ProgressKeys[i], progress[i]);
            env->store->SetInt(TargetKeys[i], targets[i]);
        }
        env->store->SetInt("questCounter", stage);
        env->store->SetInt("coiny", coins);
    }

    std::unique_ptr<GameTests::StoreWorld> env = std::make_unique<GameTests::StoreWorld>();
};

TEST_F(QuestsManagerTest, AFreshInstallStoresTheFirstTargetsAndShowsTheLabels) {
    const std::array<int, 5> expected = {3, 2, 3, 3, 3};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(env->store->GetInt(TargetKeys[i]), expected[i]) << TargetKeys[i];
    EXPECT_TRUE(env->store->HasKey("coiny"));
    EXPECT_FALSE(env->store->HasKey("questCounter"));
    EXPECT_EQ(Text("HUD/Cars"), "获得汽车: 0/3");
    EXPECT_EQ(Text("HUD/Bikes"), "获得自行车: 0/2");
    EXPECT_EQ(Text("HUD/Vehicles"), "摧毁车辆: 0/3");
    EXPECT_EQ(Text("HUD/Gang"), "击杀流氓: 0/3");
    EXPECT_EQ(Text("HUD/Cops"), "帮助警察: 0/3");
    EXPECT_EQ(Text("HUD/Coins"), "金钱数量: 0/31");
    EXPECT_FALSE(BannerShown());
}

TEST_F(QuestsManagerTest, ATaskReachingItsTargetPaysOnceAndSurvivesARestart) {
    const int before = Score();
    Report(Task::Car, 2);
    EXPECT_EQ(Score(), before);
    EXPECT_EQ(Text("HUD/Cars"), "获得汽车: 2/3");
    Report(Task::Car, 1);
    EXPECT_EQ(Text("HUD/Banner"), "任务 获得汽车: 3/3 完成");
    EXPECT_TRUE(BannerShown());
    const int reward = Score() - before;
    EXPECT_TRUE(reward == 100 || reward == 150 || reward == 200 || reward == 250) << reward;
    EXPECT_EQ(env->store->GetInt(ScoreKey), Score()) << "the reward is saved at once";
    env->world->RunSeconds(2.1f, 0.05f);
    EXPECT_FALSE(BannerShown());
    // A finished task ignores further reports until the next stage.
    Report(Task::Car, 2);
    EXPECT_EQ(Quests().Progress(Task::Car), 3);
    EXPECT_EQ(Score(), before + reward);

    // Restarted mid-stage: the progress and the finished task are still there, and pay nothing more.
    Report(Task::Gang, 1);
    Restart();
    EXPECT_EQ(Text("HUD/Cars"), "获得汽车: 3/3");
    EXPECT_EQ(Text("HUD/Gang"), "击杀流氓: 1/3");
    EXPECT_TRUE(Quests().Done(Task::Car));
    Report(Task::Car, 1);
    EXPECT_EQ(Score(), before + reward);
    EXPECT_EQ(Quests().questCounter, 0);
}

TEST_F(QuestsManagerTest, TheNextStageDoublesTheTargetsAndARestartRightAfterKeepsThemInStep) {
    FinishStage();
    EXPECT_EQ(Quests().RewardsPaid(), 5);
    env->world->RunFrames(1, 0.02f);
    // The counters stay; each task needs as many more as its last target.
    EXPECT_EQ(Quests().Target(Task::Car), 6);
    EXPECT_EQ(Quests().Target(Task::Bike), 4);
    EXPECT_EQ(Quests().Progress(Task::Car), 3);
    EXPECT_EQ(Quests().Progress(Task::Bike), 2);
    EXPECT_EQ(Text("HUD/Cars"), "获得汽车: 3/6");
    EXPECT_FALSE(Quests().Done(Task::Car));

    // Closed before the stage's banner came up: the stage went to the store with its targets.
    Restart();
    EXPECT_EQ(Quests().questCounter, 1);
    const std::array<int, 5> doubled = {6, 4, 6, 6, 6};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(env->store->GetInt(TargetKeys[i]), doubled[i]) << TargetKeys[i];
    EXPECT_EQ(Text("HUD/Bikes"), "获得自行车: 2/4");
    // Three more cars complete the car task of the new stage, with its reward.
    const int before = Score();
    Report(Task::Car, 3);
    EXPECT_TRUE(Quests().Done(Task::Car));
    EXPECT_GE(Score() - before, 100);

    // A second stage in a row, and the banner that announces it.
    FinishStage();
    env->world->RunFrames(1, 0.02f);
    EXPECT_EQ(Quests().questCounter, 2);
    EXPECT_EQ(Quests().Target(Task::Car), 12);
    env->world->RunSeconds(2.1f, 0.05f);
    EXPECT_EQ(Text("HUD/Banner"), "任务 2 完成");
    EXPECT_TRUE(BannerShown());
    env->world->RunSeconds(4.1f, 0.05f);
    EXPECT_FALSE(BannerShown());
}

TEST_F(QuestsManagerTest, TheLastStageEndsTheGameWithEveryCoinAndARestartPaysNoTaskTwice) {
    // Four stages done, every task of the fifth at its target, one coin missing: then the app was closed.
    Store({48, 32, 48, 48, 48}, {48, 32, 48, 48, 48}, 4, 30);
    Restart();
    const int before = Score();
    for (int i = 0; i < QuestsManager::TaskCount; ++i) EXPECT_TRUE(Quests().Done(static_cast<Task>(i)));
    FinishStage();
    Report(Task::Car, 1);
    Report(Task::Cop, 1);
    EXPECT_EQ(Score(), before) << "tasks rewarded before the restart pay again";
    env->world->RunSeconds(3.0f, 0.05f);
    EXPECT_FALSE(env->world->Find("HUD/Finished")) << "the game ends without every coin";
    EXPECT_EQ(Quests().questCounter, 5);

    // The last coin: two seconds later the final screen stops the game. Coins stop at 31.
    Quests().ProccessCoin();
    Quests().ProccessCoin();
    EXPECT_EQ(Text("HUD/Coins"), "NUMBER OF BITCOINS: 31/31");
    EXPECT_EQ(env->store->GetInt("coiny"), 31);
    env->world->RunSeconds(2.1f, 0.05f);
    EXPECT_TRUE(env->world->Find("HUD/Finished"));
    EXPECT_EQ(env->world->GetTime().TimeScale(), 0.0f);
    EXPECT_TRUE(Quests().konec);
    EXPECT_EQ(Score(), before);
}

}  // namespace

TEST(QuestKills, TheDeadCountByTheNameOfTheirObject) {
    using Kind = Levels::QuestKills::Kind;
    const std::vector<std::pair<std::string, Kind>> cases = {
        {"RebelAICharacter 4", Kind::Gang}, {"TandemGangster", Kind::Gang}, {"TandemPrisoner (2)", Kind::Gang},
        {"StreetCopAI", Kind::Cop},         {"streetcop_inspector", Kind::Cop}, {"Policeman_AI 7", Kind::Cop},
        {"TandemCop 12", Kind::Cop},        {"Paramedic 8", Kind::None},      {"Civilian 0", Kind::None},
        {"My TandemCop", Kind::None}};
    for (const auto& [name, kind] : cases) EXPECT_EQ(Levels::QuestKills::KindOf(name), kind) << name;
}
