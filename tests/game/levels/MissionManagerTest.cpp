// The timed missions' registry on a store file: keys in order and never reused, old keys that change nothing, a
// mission replaced without a failure message, the countdown's text and its time-out, and the reward paid into the
// coins (and saved) on success only.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/SaveTestSupport.h"
#include "game/economy/PlayerSaveEntity.h"
#include "game/economy/SaveEntities.h"
#include "game/levels/FiretruckDispatching.h"
#include "game/levels/MissionLabel.h"
#include "game/levels/MissionManager.h"
#include "game/levels/MissionTimeLabel.h"

using App::Missions::MissionManager;

namespace {

constexpr float Frame = 0.02f;

// Both labels are looked up by name below HUD, so renaming one here makes Line() answer
// "(missing)" and fails the tests that read it.
const std::string Scene = R"({"objects": [
  {"name": "Services", "components": [{"type": "SaveEntities"}]},
  {"name": "HUD", "components": [{"type": "SharedGui", "missionText": "/HUD/Mission Text"}], "children": [
     {"name": "Mission Text", "children": [
        {"name": "Mission Label", "components": [{"type": "Text"}, {"type": "MissionLabel"}]},
        {"name": "Mission Time Label", "components": [{"type": "Text"}, {"type": "MissionTimeLabel"}]}]}]},
  {"name": "Missions", "components": [{"type": "MissionManager"}]}]})";

class MissionManagerTest : public ::testing::Test {
protected:
    // The scene has already run one frame when a test body starts. Calls made in the body are then
    // checked without another frame unless the test calls Run itself.
    void SetUp() override {
        env.world->MakeCurrent();
        TestSupport::BuildScene(*env.world, Scene);
        Run(Frame);
    }
    void Run(float seconds) { env.world->RunSeconds(seconds, Frame); }
    MissionManager& Missions() const { return *env.world->FindObjectOfType<MissionManager>(); }
    // What the label shows, or "" while it is hidden.
    std::string Line(const char* name) const {
        // A label is hidden by deactivating its object, so its text component may still hold old
        // words; those must not count as shown. A label that can't be found gives a different
        // answer, so that a lost object never passes for a hidden one.
        Engine::Transform* found = env.world->Find("HUD")->GetTransform().FindDeep(name);
        if (!found) return "(missing)";
        Engine::GameObject& label = found->GetGameObject();
        return label.ActiveSelf() ? label.GetComponent<Engine::Text>()->GetText() : "";
    }
    // Reads the live save object, not the store file. What reached the file has to be checked
    // separately through env.store, after a frame.
    int Coins() const { return env.world->FindObjectOfType<App::SaveSystem::SaveEntities>()->PlayerSave()->score; }

    GameTests::StoreWorld env;
};

}  // namespace

TEST_F(MissionManagerTest, KeysComeInOrderAndACallWithAnOldKeyChangesNothing) {
    EXPECT_EQ(Line("Mission Label"), "") << "nothing shown before the first mission";
    int stopped = 0;
    // The callback captures a local by reference, so `stopped` has to outlive the mission's last
    // possible call to it.
    const int first = Missions().StartMission("Extinguish the fire.", [&] { ++stopped; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(Line("Mission Label"), "Job: Extinguish the fire.");
    EXPECT_TRUE(Missions().CompareMission(1));
    // No frame runs between this call and the checks below: the callback and the outcome text both
    // happen inside FinishMission.
    EXPECT_TRUE(Missions().FinishMission(1, false));
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(Line("Mission Label"), "Mission failed!");
    // Key 1 has just finished, 0 and -1 lie below the first key, and 7 has not been handed out
    // yet. Each setter has to refuse them and leave the outcome on the label.
    for (int key : {1, 0, -1, 7}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(Missions().CompareMission(key));
        EXPECT_FALSE(Missions().SetJobText(key, "Something else."));
        EXPECT_FALSE(Missions().SetRewards(key, 50));
        EXPECT_FALSE(Missions().SetRemainTime(key, 30.0f));
        EXPECT_FALSE(Missions().FinishMission(key, true));
    }
    EXPECT_EQ(stopped, 1) << "told once";
    EXPECT_EQ(Line("Mission Label"), "Mission failed!");
    EXPECT_EQ(Line("Mission Time Label"), "");
    EXPECT_EQ(Missions().StartMission("Pick up the patient.", nullptr), 2) << "a key is never reused";
    // The failure text of mission 1 was still up when mission 2 replaced it. Running past the time
    // an outcome is shown proves that its pending hide does not blank the new job's line.
    Run(MissionManager::OutcomeShownFor + 1.0f);
    EXPECT_EQ(Line("Mission Label"), "Job: Pick up the patient.") << "the job stays up while the mission runs";
}

TEST_F(MissionManagerTest, AStartedMissionReplacesTheCurrentOneWithoutAFailureMessage) {
    int firstStopped = 0;
    const int first = Missions().StartMission("Extinguish the fire.", [&] { ++firstStopped; });
    // The first mission gets a reward and a clock so that the second would visibly inherit them if
    // StartMission did not clear both.
    Missions().SetRewards(first, 40);
    Missions().SetRemainTime(first, 60.0f);
    const int second = Missions().StartMission("Pick up the waiting person for a taxi.", nullptr);
    // Being replaced counts as being stopped: StartMission itself tells the old mission's owner,
    // before it returns.
    EXPECT_EQ(firstStopped, 1);
    EXPECT_FALSE(Missions().CompareMission(first));
    EXPECT_TRUE(Missions().CompareMission(second));
    EXPECT_EQ(Line("Mission Label"), "Job: Pick up the waiting person for a taxi.");
    EXPECT_EQ(Missions().GetRewards(), 0) << "the old reward goes with the old mission";
    EXPECT_EQ(Line("Mission Time Label"), "") << "and so does its clock";
    EXPECT_TRUE(Missions().FinishMission(second, true));
    // The second mission succeeded but was given no reward of its own, so a payment of 40 here
    // would be the first mission's.
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(firstStopped, 1);
}

TEST_F(MissionManagerTest, TheCountdownShowsMinutesAndSecondsAndFailsTheMissionWhenItRunsOut) {
    struct Case {
        float limit;
        const char* first;  // after the first frame
    } cases[] = {{120.0f, "02:00"}, {3700.0f, "01:40"}, {59.4f, "00:59"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        // The missions of this loop are not finished; each is replaced by the next one started,
        // which needs its own key for SetRemainTime.
        const int key = Missions().StartMission("Take the customer to the desired destination.", nullptr);
        Missions().SetRemainTime(key, c.limit);
        Run(Frame);
        EXPECT_EQ(Line("Mission Time Label"), c.first);
    }
    // 3599 s is the last value before the minutes wrap to 00.
    EXPECT_EQ(App::Missions::MissionTimeLabel::Format(3599), "59:59");

    int stopped = 0;
    const int key = Missions().StartMission("Extinguish the fire.", [&] { ++stopped; });
    // A reward is set so that the unchanged coins at the end mean something.
    Missions().SetRewards(key, 77);
    Missions().SetRemainTime(key, 120.0f);
    Run(0.5f - Frame);  // 119.52 s left
    EXPECT_EQ(Line("Mission Time Label"), "02:00");
    // Two frames are enough to cross 119.5 s, where the rounding moves from 120 to 119.
    Run(2.0f * Frame);  // 119.48 s
    EXPECT_EQ(Line("Mission Time Label"), "01:59");
    // The clock runs out after 119.48 s of this run, leaving about half a second, so the failure
    // text is still within its display time when it is checked.
    Run(120.0f);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(Missions().CompareMission(key));
    EXPECT_EQ(Line("Mission Label"), "Mission failed!");
    EXPECT_EQ(Line("Mission Time Label"), "");
    EXPECT_EQ(Coins(), 0) << "a mission that times out pays nothing";
}

TEST_F(MissionManagerTest, ASuccessPaysTheRewardIntoTheCoinsAndSavesThem) {
    const int won = Missions().StartMission("Extinguish the fire.", nullptr);
    Missions().SetRewards(won, 77);
    EXPECT_EQ(Missions().GetRewards(), 77);
    EXPECT_TRUE(Missions().FinishMission(won, true));
    EXPECT_EQ(Line("Mission Label"), "Mission successful!");
    // The coins rise inside FinishMission, ahead of the frame that writes them to the store.
    EXPECT_EQ(Coins(), 77);
    Run(Frame);  // the store commits at the end of the frame
    EXPECT_EQ(env.store->GetInt("SaveRoot>playerSave|Param:score"), 77);
    Run(MissionManager::OutcomeShownFor + 0.1f);
    EXPECT_EQ(Line("Mission Label"), "") << "the outcome shows for 5 s";

    const int lost = Missions().StartMission("Extinguish the fire.", nullptr);
    // The same reward as before: a wrong payment would show as 154 coins.
    Missions().SetRewards(lost, 77);
    EXPECT_TRUE(Missions().FinishMission(lost, false));
    EXPECT_EQ(Coins(), 77);
    const int nothing = Missions().StartMission("Extinguish the fire.", nullptr);
    // Paid as it stands, this would take the coins from 77 down to 72.
    Missions().SetRewards(nothing, -5);
    EXPECT_TRUE(Missions().FinishMission(nothing, true));
    EXPECT_EQ(Coins(), 77) << "a reward of 0 or below pays nothing";
}

TEST(FireMissionTest, TheRewardAndTheTimeGrowWithTheDistanceOfTheFire) {
    using App::Missions::FiretruckDispatching;
    struct Case {
        float distance;
        int reward;
        float seconds;
    } cases[] = {{480.0f, 77, 120.0f}, {500.0f, 80, 120.0f}, {200.0f, 32, 90.0f}, {1000.0f, 160, 210.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(FiretruckDispatching::RewardFor(c.distance), c.reward);
        EXPECT_FLOAT_EQ(FiretruckDispatching::TimeFor(c.distance), c.seconds);
    }
}
