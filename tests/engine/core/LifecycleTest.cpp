/*
 * Steps a test world frame by frame and checks which callbacks a behaviour gets, in what order and
 * how often. Probes log their callbacks as lines in a Journal held by the world, and the tests
 * compare those lines whole, by count or by position; clearing them in between leaves just what
 * the next step causes. Small local behaviours serve where a test must act from inside Update. The
 * step and timer tests derive their expected numbers from frame length times time scale.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Event.h"
#include "support/TestWorld.h"

using namespace Engine;
using TestSupport::Journal;
using TestSupport::Probe;

namespace {

// Frame callbacks declared out of reach of the engine's compile-time look (protected, or through a base).
class HiddenUpdates : public Behaviour {
public:
    int updates = 0, lates = 0, steps = 0;

protected:
    // Protected access stops outside code from naming this override on HiddenUpdates, but a
    // virtual call through the base still lands here.
    void Update() override { ++updates; }
    void LateUpdate() override { ++lates; }
};
class InheritedStep : public HiddenUpdates {
protected:
    void FixedUpdate() override { ++steps; }
};
// None at all: the frame's loops pass it by.
class Silent : public Behaviour {};

class Lifecycle : public ::testing::Test {
protected:
    // The probe types are registered first because scene text refers to them by the names "Probe"
    // and "EarlyProbe".
    void SetUp() override {
        TestSupport::RegisterProbes();
        world = TestSupport::MakeWorld(false);
    }
    Journal& J() { return world->Slot<Journal>(); }
    // Keeps the lines that begin with the prefix, as rfind from position 0 can match nowhere else:
    // "b." keeps "b.Start" and drops "a.Start". The result is a copy and outlives a clear of the
    // journal.
    std::vector<std::string> Only(const std::string& prefix) {
        std::vector<std::string> out;
        for (auto& l : J().lines)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
    std::unique_ptr<World> world;
};

TEST_F(Lifecycle, CreationEnableStartAndFrameOrder) {
    TestSupport::BuildScene(*world, R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "label": "a"}]},
        {"name": "B", "active": false, "components": [{"type": "Probe", "label": "b"}]}]})");
    // Creation and enable are synchronous inside the load; Start waits for the first frame.
    EXPECT_EQ(J().lines, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    J().lines.clear();
    world->Frame(0.02f);
    // std::to_string prints six decimals, and the clock reads 0.02 inside the first step, hence
    // 0.020000.
    EXPECT_EQ(J().lines, (std::vector<std::string>{"a.Start", "a.FixedUpdate@0.020000", "a.Update", "a.LateUpdate"}));

    // An inactive object wakes when first activated, synchronously; its Start runs before its first callbacks.
    J().lines.clear();
    GameObject* b = nullptr;
    for (GameObject* r : world->Roots())
        if (r->Name() == "B") b = r;
    ASSERT_NE(b, nullptr);
    b->SetActive(true);
    EXPECT_EQ(Only("b."), (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
    world->Frame(0.02f);
    auto bl = Only("b.");
    ASSERT_GE(bl.size(), 3u);
    EXPECT_EQ(bl[2], "b.Start");
    EXPECT_EQ(bl[3].rfind("b.FixedUpdate", 0), 0u);

    // Deactivation disables synchronously; no more frame callbacks; reactivation enables but never wakes twice.
    J().lines.clear();
    b->SetActive(false);
    world->Frame(0.02f);
    b->SetActive(true);
    // The exact list also rules out a second Awake and any callback from the frame run while B was
    // off.
    EXPECT_EQ(Only("b."), (std::vector<std::string>{"b.OnDisable", "b.OnEnable"}));
}

TEST_F(Lifecycle, DisabledBehaviourGetsNoFrameCallbacksButStillReceivesMessages) {
    GameObject* go = world->CreateObject("Target");
    auto* p = go->AddComponent<Probe>();
    p->label = "p";
    world->Frame(0.02f);
    J().lines.clear();
    p->SetEnabled(false);
    EXPECT_EQ(J().lines, (std::vector<std::string>{"p.OnDisable"}));
    world->RunFrames(3, 0.02f);
    // Reaches Probe::Hit by the name given in RegisterProbes, which adds 2.5 to a received value
    // of 0.
    go->SendMessage("Hit", 2.5f);
    go->SendMessage("NobodyHasThis", 1.0f);  // no receiver is fine
    EXPECT_FLOAT_EQ(p->received, 2.5f);
    EXPECT_EQ(J().lines, (std::vector<std::string>{"p.OnDisable", "p.Hit"}));
    p->SetEnabled(true);
    world->Frame(0.02f);
    EXPECT_EQ(J().Count("p.OnEnable"), 1);
    // The journal still starts at the disabling, so one Update in all means the three disabled
    // frames gave none.
    EXPECT_EQ(J().Count("p.Update"), 1);
}

// The world calls only the frame callbacks a type has; one it cannot see into still gets them all.
TEST_F(Lifecycle, FrameCallbacksReachEveryTypeThatHasThem) {
    GameObject* go = world->CreateObject("Hidden");
    auto* hidden = go->AddComponent<InheritedStep>();
    auto* silent = go->AddComponent<Silent>();
    EXPECT_EQ(silent->FrameCallbackMask(), 0);
    EXPECT_EQ(hidden->FrameCallbackMask(), FrameCallbacks::Update | FrameCallbacks::LateUpdate | FrameCallbacks::FixedUpdate);
    world->RunFrames(3, 0.02f);
    EXPECT_EQ(hidden->updates, 3);
    EXPECT_EQ(hidden->lates, 3);
    EXPECT_EQ(hidden->steps, 3);
}

TEST_F(Lifecycle, DisabledBeforeStartGetsStartWhenEnabledLater) {
    GameObject* go = world->CreateObject("Late");
    auto* p = go->AddComponent<Probe>();
    p->label = "p";
    p->SetEnabled(false);
    world->RunFrames(2, 0.02f);
    EXPECT_EQ(J().Count("p.Start"), 0);
    p->SetEnabled(true);
    world->Frame(0.02f);
    EXPECT_EQ(J().Count("p.Start"), 1);
    EXPECT_LT(J().IndexOf("p.Start"), J().IndexOf("p.Update"));
}

// The late probe's object comes first in the data, so only the -100 registered for EarlyProbe can
// put the other in front.
TEST_F(Lifecycle, ExecutionOrderHoldsAcrossASceneBatch) {
    TestSupport::BuildScene(*world, R"({"objects": [
        {"name": "Late", "components": [{"type": "Probe", "label": "late"}]},
        {"name": "Early", "components": [{"type": "EarlyProbe", "label": "early"}]}]})");
    EXPECT_EQ(J().lines[0], "early.Awake");
    J().lines.clear();
    world->Frame(0.01f);
    EXPECT_LT(J().IndexOf("early.Update"), J().IndexOf("late.Update"));
    EXPECT_LT(J().IndexOf("early.Start"), J().IndexOf("late.Start"));
}

TEST_F(Lifecycle, ObjectsCreatedDuringUpdateStartBeforeTheirFirstCallback) {
    class Spawner : public Behaviour {
    public:
        void Update() override {
            if (done) return;
            done = true;
            auto* p = GetWorld().CreateObject("Spawned")->AddComponent<Probe>();
            // Awake has already logged under the default label by now; later lines carry "s".
            p->label = "s";
        }
        bool done = false;
    };
    world->CreateObject("Spawner")->AddComponent<Spawner>();
    world->Frame(0.02f);
    // Created inside Update: awake at once, Start deferred but before its first LateUpdate.
    EXPECT_EQ(J().IndexOf("probe.Awake"), 0);  // before the label was set
    EXPECT_LT(J().IndexOf("s.Start"), J().IndexOf("s.LateUpdate"));
    // The Update pass already under way does not take in a component added during it.
    EXPECT_EQ(J().Count("s.Update"), 0);
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRefsTurnEmpty) {
    // The probe sits on the child while the parent is destroyed, so its lines show that
    // destruction reaches down the hierarchy.
    GameObject* parent = world->CreateObject("Parent");
    GameObject* child = world->CreateObject("Child", &parent->GetTransform());
    auto* p = child->AddComponent<Probe>();
    p->label = "c";
    Ref<GameObject> parentRef(parent);
    Ref<Probe> probeRef(p);
    world->Frame(0.02f);

    class Killer : public Behaviour {
    public:
        Ref<GameObject> victim;
        bool stillThere = false;
        void Update() override {
            if (!victim) return;
            GetWorld().Destroy(victim.Get());
            // Reads the victim straight after Destroy: within the same Update it must still be
            // alive and usable.
            stillThere = victim.IsAlive() && victim->Name() == "Parent";
            // Empties this copy alone; parentRef and probeRef in the test can turn empty only
            // through the destruction itself.
            victim.Reset();
        }
    };
    auto* killer = world->CreateObject("Killer")->AddComponent<Killer>();
    killer->victim = parentRef;
    J().lines.clear();
    world->Frame(0.02f);
    EXPECT_TRUE(killer->stillThere);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(J().Count("c.OnDisable"), 1);
    EXPECT_EQ(J().Count("c.OnDestroy"), 1);
    EXPECT_LT(J().IndexOf("c.LateUpdate"), J().IndexOf("c.OnDestroy"));
}

TEST_F(Lifecycle, InstanceUnderInactiveParentWakesOnlyWhenActivated) {
    GameObject* holder = world->CreateObjectDeferred("Holder", nullptr, false);
    world->ActivateBuilt(*holder);
    GameObject* go = world->CreateObject("Inside", &holder->GetTransform());
    // Awake waits for the activation here, so the label is in place first and the line reads
    // "i.Awake", not "probe.Awake".
    go->AddComponent<Probe>()->label = "i";
    EXPECT_EQ(J().lines.size(), 0u);
    EXPECT_FALSE(go->ActiveInHierarchy());
    holder->SetActive(true);
    EXPECT_EQ(J().lines, (std::vector<std::string>{"i.Awake", "i.OnEnable"}));
}

struct StepCase {
    float timeScale;
    float frameDelta;
    int frames;
    int expectedSteps;
};

class PhysicsSteps : public Lifecycle, public ::testing::WithParamInterface<StepCase> {};

// Counts the steps twice, from the clock and from the journalled callbacks, so a step that is
// counted but not delivered shows up.
TEST_P(PhysicsSteps, CountPerFrames) {
    auto c = GetParam();
    world->GetTime().SetTimeScale(c.timeScale);
    auto* p = world->CreateObject("S")->AddComponent<Probe>();
    p->label = "s";
    int steps = 0;
    for (int i = 0; i < c.frames; ++i) {
        world->Frame(c.frameDelta);
        steps += world->GetTime().StepsThisFrame();
    }
    EXPECT_EQ(steps, c.expectedSteps);
    int journalSteps = 0;
    for (auto& l : J().lines)
        if (l.rfind("s.FixedUpdate", 0) == 0) ++journalSteps;
    EXPECT_EQ(journalSteps, c.expectedSteps);
}

// Expected totals are scaled time over the 0.02 s step: 10 frames of 0.05 s make 0.5 s and 25
// steps, 0.03 s makes 1 with 0.01 s left over, and a 1 s frame would make 50 without the cap.
INSTANTIATE_TEST_SUITE_P(Core, PhysicsSteps,
                         ::testing::Values(StepCase{1.0f, 0.02f, 10, 10},      // one step per frame
                                           StepCase{1.0f, 0.05f, 10, 25},      // 2 or 3 per frame
                                           StepCase{1.0f, 0.01f, 10, 5},       // every other frame
                                           StepCase{0.0f, 0.02f, 50, 0},       // time stopped
                                           StepCase{0.0001f, 0.02f, 15000, 1},  // paused: 30 ms of game time in 300 s
                                           StepCase{1.0f, 1.0f, 1, 8}));       // capped at 8 per frame

TEST_F(Lifecycle, InsideAStepNowReadsThePhysicsClock) {
    auto* p = world->CreateObject("S")->AddComponent<Probe>();
    p->label = "s";
    world->Frame(0.05f);  // steps at fixed times 0.02 and 0.04, frame time 0.05
    EXPECT_EQ(J().Count("s.FixedUpdate@0.020000"), 1);
    EXPECT_EQ(J().Count("s.FixedUpdate@0.040000"), 1);
    // Outside the steps Now() gives frame time again; a third step would fall at 0.06, past this
    // frame's 0.05.
    EXPECT_FLOAT_EQ(world->GetTime().Now(), 0.05f);
}

TEST_F(Lifecycle, TimedCallsFollowScaledTime) {
    auto* p = world->CreateObject("T")->AddComponent<Probe>();
    p->label = "t";
    world->Frame(0.02f);
    p->Invoke("Ping", 0.1f);
    world->GetTime().SetTimeScale(0.0f);
    // Two real seconds pass, yet at scale 0 the call due after 0.1 s of game time gets no nearer.
    world->RunFrames(100, 0.02f);
    EXPECT_EQ(J().Count("t.Ping"), 0);
    world->GetTime().SetTimeScale(0.001f);
    world->RunFrames(4000, 0.02f);  // 0.08 s of game time
    EXPECT_EQ(J().Count("t.Ping"), 0);
    world->RunFrames(1500, 0.02f);  // 0.11 s in all
    EXPECT_EQ(J().Count("t.Ping"), 1);

    world->GetTime().SetTimeScale(1.0f);
    p->Invoke("Ping", 0.05f);
    p->CancelInvoke("Ping");
    world->RunFrames(10, 0.02f);
    EXPECT_EQ(J().Count("t.Ping"), 1);

    // Delayed destroy uses scaled time too.
    Ref<GameObject> ref(&p->GetGameObject());
    world->Destroy(&p->GetGameObject(), 0.1f);
    // Looks at 0.08 s and again at 0.12 s, on either side of the 0.1 s delay, so rounding in the
    // clock cannot tip the result.
    world->RunFrames(4, 0.02f);
    EXPECT_TRUE(ref);
    world->RunFrames(2, 0.02f);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, RoutinesResumeOncePerFrameAndStopWithTheirObject) {
    GameObject* go = world->CreateObject("R");
    auto* p = go->AddComponent<Probe>();
    int runs = 0;
    // A routine asks for another turn by returning true: this one returns true at 1 and 2, then
    // false at 3.
    p->StartRoutine([&] { return ++runs < 3; });
    int forever = 0;
    p->StartRoutine([&] {
        ++forever;
        return true;
    });
    world->RunFrames(5, 0.02f);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(forever, 5);
    go->SetActive(false);
    world->RunFrames(2, 0.02f);
    EXPECT_EQ(forever, 5);
}

TEST_F(Lifecycle, EventsSkipDestroyedSubscribers) {
    Event<int> ev;
    int a = 0, b = 0;
    GameObject* go = world->CreateObject("Sub");
    ev.Subscribe(go, [&](int v) { a += v; });
    int token = ev.Subscribe([&](int v) { b += v; });
    ev.Invoke(2);
    world->Destroy(go);
    world->Frame(0.02f);
    ev.Invoke(3);
    ev.Unsubscribe(token);
    ev.Invoke(4);
    EXPECT_EQ(a, 2);
    // b heard 2 and 3 but not the 4 sent after its token was given back; a heard the 2 alone.
    EXPECT_EQ(b, 5);
}

}  // namespace
