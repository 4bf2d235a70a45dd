/*
 * Drives five counted tasks through one table of member pointers, so that loading, counting,
 * labelling and reporting share the same code. Awake reads counters, targets and stage from the
 * store and derives the done flags from them. Count and ProccessCoin then advance and store the
 * progress, while Update watches the flags and moves the stage on. Banners and the final screen
 * follow as delayed steps invoked by name. In the menu scene idle turns counting and Update off.
 */
#include "game/levels/QuestsManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/core/ConfigContainer.h"
#include "game/core/GameStore.h"
#include "game/core/Pauser.h"
#include "game/core/ServiceLocator.h"
#include "game/economy/PlayerSaveEntity.h"
#include "game/economy/SaveEntities.h"
#include "game/levels/SceneLoadManager.h"

namespace App::Levels {

// The rows must stand in the order of the Task enum, because Data uses the enum value as index.
// The number in each row is the first stage's target, used for a new store and in place of an
// invalid stored target.
const std::array<QuestsManager::TaskData, QuestsManager::TaskCount> QuestsManager::Tasks = {{
    {"carN", "carNMax", "获得汽车: ", 3, &QuestsManager::carN, &QuestsManager::carNMax, &QuestsManager::carNBool,
     &QuestsManager::car},
    {"bikeN", "bikeNMax", "获得自行车: ", 2, &QuestsManager::bikeN, &QuestsManager::bikeNMax,
     &QuestsManager::bikeNBool, &QuestsManager::bike},
    {"vehicN", "vehicNMax", "摧毁车辆: ", 3, &QuestsManager::vehicN, &QuestsManager::vehicNMax,
     &QuestsManager::vehicNBool, &QuestsManager::vehicle},
    {"gang", "gangMax", "击杀流氓: ", 3, &QuestsManager::gang, &QuestsManager::gangMax, &QuestsManager::gangBool,
     &QuestsManager::Gangster},
    {"cop", "copMax", "帮助警察: ", 3, &QuestsManager::cop, &QuestsManager::copMax, &QuestsManager::copBool,
     &QuestsManager::streetCop},
}};

namespace {
constexpr const char* CoinPrefixOnStart = "金钱数量: ";
constexpr const char* CoinPrefix = "NUMBER OF BITCOINS: ";
// Report names in the same order as Task and the table above; Build indexes them by the enum
// value.
constexpr std::array<const char*, QuestsManager::TaskCount> TaskNames = {"cars", "bikes", "vehicles", "gang", "cops"};

std::string Fraction(int count, int target) { return Engine::FormatN0(int64_t{count}) + "/" + Engine::FormatN0(int64_t{target}); }

void SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}
}  // namespace

void QuestsManager::Awake() {
    // Registered before the menu check, so the report has its section in the menu scene too,
    // marked idle.
    Engine::RunReport::AddSection(GetWorld(), SectionName, &QuestsManager::Build);
    if (GetWorld().SceneName() == SceneLoadManager::MenuScene) {
        idle = true;
        return;
    }
    Engine::KeyValueStore* store = GameStore::Get();
    // The coin key doubles as the sign of an initialized store. Only when it is absent are the
    // starting values written, so later starts keep their doubled targets.
    if (store && !store->HasKey(CoinsKey)) WriteInitialValues(*store);
    ReadStored(store);
    SetLabel(coiny, CoinPrefixOnStart + Fraction(coinyy, coinyyMax));
    for (const TaskData& task : Tasks) ShowTaskLabel(task);
    if (auto* saves = ServiceLocator::Get<SaveSystem::SaveEntities>()) playerSave = saves->PlayerSave();
    if (auto* config = ServiceLocator::Get<ConfigContainer>()) gameConfig = config->gameConfig;
    // The flags follow from the stored counters whatever the stage: a task found at its target was rewarded
    // before the restart, and with all five there the stage ends on the first frame.
    checkingBool();
    coinyyBool = coinyy == coinyyMax;
    dalsiLevelHide();
}

// Writes the coin count and the targets only; ReadStored takes 0 for a task counter or stage that
// has no stored value.
void QuestsManager::WriteInitialValues(Engine::KeyValueStore& store) {
    store.SetInt(CoinsKey, 0);
    for (const TaskData& task : Tasks) store.SetInt(task.maxKey, task.initialMax);
}

void QuestsManager::ReadStored(Engine::KeyValueStore* store) {
    // Without a store the member initializers stand as the starting state.
    if (!store) return;
    // Stored values that cannot come from play (a target below 1, a counter beyond its target) would leave a
    // task that never completes: they are logged and brought back into range.
    for (const TaskData& task : Tasks) {
        // The target is settled first because the counter is clamped against it. For bikes, a
        // stored target of 0 and a count of 5 become 2 and 2, which checkingBool then marks as
        // done without a reward.
        int target = store->GetInt(task.maxKey, task.initialMax);
        if (target < 1) {
            Engine::Log::Error(std::string("QuestsManager: stored target '") + task.maxKey + "' of " +
                               std::to_string(target) + " is not a target; " + std::to_string(task.initialMax) +
                               " is used.");
            target = task.initialMax;
        }
        int count = store->GetInt(task.key, 0);
        if (count < 0 || count > target) {
            const int kept = std::clamp(count, 0, target);
            Engine::Log::Error(std::string("QuestsManager: stored progress '") + task.key + "' of " +
                               std::to_string(count) + " lies outside 0.." + std::to_string(target) + "; " +
                               std::to_string(kept) + " is used.");
            count = kept;
        }
        // Only the members take the corrected values; nothing is written back to the store here.
        this->*task.max = target;
        this->*task.count = count;
    }
    int coins = store->GetInt(CoinsKey, 0);
    if (coins < 0 || coins > coinyyMax) {
        const int kept = std::clamp(coins, 0, coinyyMax);
        Engine::Log::Error("QuestsManager: stored coins '" + std::string(CoinsKey) + "' of " + std::to_string(coins) +
                           " lie outside 0.." + std::to_string(coinyyMax) + "; " + std::to_string(kept) + " are used.");
        coins = kept;
    }
    coinyy = coins;
    int stage = store->GetInt(StageKey, 0);
    if (stage < 0 || stage > FinalStage) {
        const int kept = std::clamp(stage, 0, FinalStage);
        Engine::Log::Error("QuestsManager: stored stage '" + std::string(StageKey) + "' of " + std::to_string(stage) +
                           " lies outside 0.." + std::to_string(FinalStage) + "; " + std::to_string(kept) + " is used.");
        stage = kept;
    }
    questCounter = stage;
}

void QuestsManager::ShowTaskLabel(const TaskData& task) {
    SetLabel(this->*task.label, task.prefix + Fraction(this->*task.count, this->*task.max));
}

// The delayed hide disables just the text component and leaves the banner object alone, so the
// text has to be enabled again here.
void QuestsManager::ShowBanner(const std::string& text) {
    Engine::GameObject* banner = dalsiLevel.Get();
    Engine::Text* label = banner ? banner->GetComponentInChildren<Engine::Text>(true) : nullptr;
    if (!label) return;
    label->SetEnabled(true);
    label->SetText(text);
}

void QuestsManager::Count(Task which) {
    if (idle) return;
    const TaskData& task = Data(which);
    // The counter stays at its target until the stage changes, so this flag is what keeps a
    // further report from paying the reward again.
    if (this->*task.done) return;
    int& count = this->*task.count;
    const int target = this->*task.max;
    if (count < target) ++count;
    ShowTaskLabel(task);
    if (Engine::KeyValueStore* store = GameStore::Get()) store->SetInt(task.key, count);
    if (count == target) {
        this->*task.done = true;
        // ShowTaskLabel has already run, so the label holds the final fraction; without a label
        // the same text is built afresh.
        const Engine::Text* label = (this->*task.label).Get();
        ShowBanner("任务 " + (label ? label->GetText() : task.prefix + Fraction(count, target)) + " 完成");
        Invoke("dalsiLevelHide", TaskBannerTime);
        RewardMission();
    }
    checkingBool();
}

void QuestsManager::ProccessCoin() {
    if (idle) return;
    if (coinyy < coinyyMax) {
        ++coinyy;
        if (Engine::KeyValueStore* store = GameStore::Get()) store->SetInt(CoinsKey, store->GetInt(CoinsKey, 0) + 1);
        SetLabel(coiny, CoinPrefix + Fraction(coinyy, coinyyMax));
    }
    if (coinyy == coinyyMax) coinyyBool = true;
}

void QuestsManager::RewardMission() {
    const GameConfigAsset* config = gameConfig.Get();
    // Rewards are paid under this one title only; with another title, or no config, the task
    // completes without one.
    if (!config || config->title != GameTitle::Boulevard) return;
    const int draw = GetWorld().GetRandom().Range(RewardDrawMin, RewardDrawMax);
    // Integer division drops the remainder: a draw of 267 gives 267 / 50 = 5, times 50 = 250.
    // Possible rewards are 100, 150, 200 and 250.
    const int reward = draw / RewardStep * RewardStep;
    // Both tallies rise before the check for a player save, so they do not depend on one being
    // there.
    ++rewardsPaid;
    rewardCoins += reward;
    if (!playerSave) return;
    playerSave->score += reward;
    playerSave->Save(true);
}

// Only sets flags and never clears them; that is left to the stage change in Update.
void QuestsManager::checkingBool() {
    for (const TaskData& task : Tasks)
        if (this->*task.count == this->*task.max) this->*task.done = true;
}

bool QuestsManager::AllTasksDone() const {
    return std::all_of(Tasks.begin(), Tasks.end(), [this](const TaskData& task) { return this->*task.done; });
}

void QuestsManager::Update() {
    if (idle || konec || !AllTasksDone()) return;
    // Completions one to four raise questCounter to 1 through 4 and double the targets. The fifth
    // raises it to 5, keeps targets and flags, and falls through to the coin check. A restart at
    // stage 5 skips this block and goes straight to that check.
    if (questCounter < FinalStage) {
        ++questCounter;
        Engine::KeyValueStore* store = GameStore::Get();
        if (questCounter < FinalStage) {
            Invoke("NextLevel", StageBannerDelay);
            for (const TaskData& task : Tasks) {
                // The counters are not reset: 3 of 3 cars becomes 3 of 6, so three more are
                // needed. Four doublings take the car target through 6, 12 and 24 to 48. The flag
                // must be cleared with it, or the next frame would complete the stage again.
                this->*task.max *= 2;
                this->*task.done = false;
                ShowTaskLabel(task);
                if (store) store->SetInt(task.maxKey, this->*task.max);
            }
        }
        // The stage goes with its targets, in the same frame's commit.
        if (store) store->SetInt(StageKey, questCounter);
        if (questCounter < FinalStage) return;
    }
    // The last stage: the game ends once every coin is collected too; until then this waits.
    if (!coinyyBool) return;
    Invoke("GameFinish", GameFinishDelay);
    // Set when the finish is scheduled, not when it happens; otherwise each frame of the delay
    // would invoke GameFinish once more.
    konec = true;
}

void QuestsManager::NextLevel() {
    // A hide still pending from the last task's banner would cut the stage banner short.
    CancelInvoke("dalsiLevelHide");
    ShowBanner("任务 " + Engine::FormatN0(int64_t{questCounter}) + " 完成");
    Invoke("dalsiLevelHide", StageBannerTime);
}

void QuestsManager::GameFinish() {
    if (Engine::GameObject* screen = konecHry.Get()) screen->SetActive(true);
    // No pause over the final screen.
    if (Pauser* pauser = ServiceLocator::Get<Pauser>(false)) pauser->endGame = true;
    GetWorld().GetTime().SetTimeScale(0.0f);
}

void QuestsManager::dalsiLevelHide() {
    Engine::GameObject* banner = dalsiLevel.Get();
    if (Engine::Text* label = banner ? banner->GetComponentInChildren<Engine::Text>(true) : nullptr)
        label->SetEnabled(false);
}

int QuestsManager::Progress(Task task) const { return this->*Data(task).count; }
int QuestsManager::Target(Task task) const { return this->*Data(task).max; }
bool QuestsManager::Done(Task task) const { return this->*Data(task).done; }

nlohmann::json QuestsManager::Build(Engine::World& world) {
    auto* quests = world.FindObjectOfType<QuestsManager>();
    // Without a manager in the world the section says so and carries no other fields, so readers
    // must check "present" first.
    if (!quests) return nlohmann::json{{"present", false}};
    nlohmann::json tasks = nlohmann::json::object();
    for (int i = 0; i < TaskCount; ++i) {
        const auto task = static_cast<Task>(i);
        tasks[TaskNames[static_cast<size_t>(i)]] = {{"count", quests->Progress(task)}, {"target", quests->Target(task)}, {"done", quests->Done(task)}};
    }
    return nlohmann::json{{"present", true},
                          {"idle", quests->idle},
                          {"stage", quests->questCounter},
                          {"tasks", tasks},
                          {"coins", {{"count", quests->coinyy}, {"target", quests->coinyyMax}, {"done", quests->coinyyBool}}},
                          {"rewardsPaid", quests->rewardsPaid},
                          {"rewardCoins", quests->rewardCoins},
                          {"finished", quests->konec}};
}

}  // namespace App::Levels
