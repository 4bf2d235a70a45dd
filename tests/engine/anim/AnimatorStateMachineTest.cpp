// The animator's state machine through the real frame loop: transitions, exit times, triggers, times and
// hashes, Play and CrossFade, animation events and root motion.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "AnimProbes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "support/TestWorld.h"

using namespace Engine;
using nlohmann::json;

namespace {

// Frames of 1/64 s keep normalised times exact in binary, so crossings at 0.5 or 1.0 are not rounding luck.
constexpr float Dt = 1.0f / 64.0f;

class AnimatorLoop : public ::testing::Test {
protected:
    void SetUp() override {
        AnimTest::RegisterProbes();
        world = TestSupport::MakeWorld();
    }
    AnimationSystem& Anim() { return *world->GetSystem<AnimationSystem>(); }
    // Defines controller `id` and builds one object "Actor" using it, with an event probe.
    Animator& Spawn(const std::string& id, const json& doc, const std::string& extra = "") {
        EXPECT_TRUE(Anim().DefineController(id, doc));
        TestSupport::BuildScene(*world, R"({"objects": [{"name": "Actor", "components": [
            {"type": "Animator", "controller": ")" + id + R"("}, {"type": "AnimEventProbe"})" + extra + "]}]}");
        GameObject* go = world->Find("Actor");
        EXPECT_NE(go, nullptr);
        return *go->GetComponent<Animator>();
    }
    std::string Current(Animator& a, int layer = 0) {
        auto info = a.GetCurrentAnimatorStateInfo(layer);
        for (const auto& st : a.Controller()->layers[layer].states)
            if (st.fullHash == info.fullPathHash) return st.name;
        return "?";
    }
    AnimTest::EventLog& Events() { return world->Slot<AnimTest::EventLog>(); }
    std::unique_ptr<World> world;
};

json TwoStates(const json& params, const json& transition, bool loopA = true) {
    return json{{"parameters", params},
                {"layers", json::array({json{{"name", "Base Layer"},
                                             {"states", json::array({json{{"name", "A"}, {"loop", loopA},
                                                                          {"transitions", json::array({transition})}},
                                                                     json{{"name", "B"}, {"loop", true}}})}}})}};
}

TEST_F(AnimatorLoop, ParameterConditionsDriveTransitions) {
    struct Case {
        const char* condition;
        std::function<void(Animator&)> set;
        bool moves;
        std::function<void(Animator&)> before = [](Animator&) {};
    };
    const Case cases[] = {
        {"f > 0.5", [](Animator& a) { a.SetFloat("f", 0.6f); }, true},
        {"f > 0.5", [](Animator& a) { a.SetFloat("f", 0.5f); }, false},
        {"f < -1", [](Animator& a) { a.SetFloat("f", -2.0f); }, true},
        {"i == 3", [](Animator& a) { a.SetInteger("i", 3); }, true},
        {"i == 3", [](Animator& a) { a.SetInteger("i", 2); }, false},
        {"i != 0", [](Animator& a) { a.SetInteger("i", -1); }, true},
        {"b", [](Animator& a) { a.SetBool("b", true); }, true},
        {"b", [](Animator& a) { a.SetBool("b", false); }, false},
        {"!b", [](Animator& a) { a.SetBool("b", false); }, true, [](Animator& a) { a.SetBool("b", true); }},
    };
    json params = json::parse(R"([{"name": "f", "type": "float"}, {"name": "i", "type": "int"},
                                  {"name": "b", "type": "bool"}])");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        world = TestSupport::MakeWorld();
        Animator& a = Spawn("cond" + std::to_string(n++),
                            TwoStates(params, json{{"to", "B"}, {"conditions", {c.condition}}, {"duration", 0.1}}));
        c.before(a);
        world->RunFrames(3, Dt);
        EXPECT_EQ(Current(a), "A");
        c.set(a);
        world->Frame(Dt);
        EXPECT_EQ(a.IsInTransition(0), c.moves);
        EXPECT_EQ(a.GetNextAnimatorStateInfo(0).IsName("B"), c.moves);
        world->RunFrames(7, Dt);  // the 0.1 s fade is over
        EXPECT_EQ(Current(a), c.moves ? "B" : "A");
        EXPECT_FALSE(a.IsInTransition(0));
    }
}

TEST_F(AnimatorLoop, ExitTimeWaitsForTheNormalisedTime) {
    // Non-looping: leaves when the time reaches the exit time.
    Animator& a = Spawn("exit", TwoStates(json::array(), json{{"to", "B"}, {"exitTime", 0.75}, {"duration", 0}}, false));
    world->RunFrames(47, Dt);  // 0.734 s
    EXPECT_EQ(Current(a), "A");
    world->Frame(Dt);  // 0.75 s
    EXPECT_EQ(Current(a), "B");

    // Looping with a condition: waits for the next crossing of the exit time after the condition holds.
    json doc = TwoStates(json::parse(R"([{"name": "go", "type": "bool"}])"),
                         json{{"to", "B"}, {"conditions", {"go"}}, {"exitTime", 0.5}, {"duration", 0}});
    doc["layers"][0]["states"][0]["length"] = 0.5;
    world = TestSupport::MakeWorld();
    Animator& b = Spawn("exitLoop", doc);
    world->RunFrames(40, Dt);  // normalised 1.25: past this cycle's 0.5
    b.SetBool("go", true);
    world->RunFrames(7, Dt);  // 1.4375
    EXPECT_EQ(Current(b), "A");
    world->RunFrames(1, Dt);  // 1.5: crossed
    EXPECT_EQ(Current(b), "B");
}

TEST_F(AnimatorLoop, TriggerIsConsumedByTheTransitionThatTestsIt) {
    json doc = json::parse(R"({"parameters": [{"name": "go", "type": "trigger"}], "layers": [{"name": "Base Layer",
        "states": [{"name": "A", "loop": true, "transitions": [{"to": "B", "conditions": ["go"], "duration": 0}]},
                   {"name": "B", "length": 0.25, "transitions": [{"to": "A", "exitTime": 1, "duration": 0}]}]}]})");
    Animator& a = Spawn("trig", doc);
    world->Frame(Dt);
    a.SetTrigger("go");
    world->Frame(Dt);
    EXPECT_EQ(Current(a), "B");
    EXPECT_FALSE(a.GetBool("go"));  // consumed

    // Set while nothing tests it: it waits, and is taken as soon as A is current again.
    a.SetTrigger("go");
    world->RunFrames(8, Dt);
    EXPECT_TRUE(a.GetBool("go"));
    std::vector<std::string> runs{Current(a)};
    for (int i = 0; i < 40; ++i) {
        world->Frame(Dt);
        if (Current(a) != runs.back()) runs.push_back(Current(a));
    }
    // B ends, A takes the waiting trigger at once, B plays again, and A stays: the trigger was used up.
    EXPECT_EQ(runs, (std::vector<std::string>{"B", "A", "B", "A"}));
    EXPECT_FALSE(a.GetBool("go"));
    EXPECT_EQ(Current(a), "A");

    // Reset before the animator sees it: nothing happens.
    a.SetTrigger("go");
    a.ResetTrigger("go");
    world->Frame(Dt);
    EXPECT_EQ(Current(a), "A");
}

TEST_F(AnimatorLoop, NormalisedTimeAndHashesOverFrames) {
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));  // FNV-1a offset basis
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xe40c292cu));
    json doc = json::parse(R"({"parameters": [{"name": "mult", "type": "float", "default": 1}],
        "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "length": 2, "loop": true,
                    "speedParameter": "mult"}]}]})");
    Animator& a = Spawn("times", doc);
    a.speed = 0.5f;
    world->RunFrames(128, Dt);  // 2 s at half speed = half of a 2 s cycle
    auto info = a.GetCurrentAnimatorStateInfo(0);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Idle"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_FALSE(info.IsName("Base Layer.Other"));
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    EXPECT_TRUE(info.loop);
    EXPECT_EQ(a.GetNextAnimatorStateInfo(0).fullPathHash, 0);

    a.SetFloat("mult", 3.0f);
    world->RunFrames(64, Dt);  // 1 s x 0.5 x 3 / 2 s = 0.75 more
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f);

    // A disabled animator stands still; time scale 0 too.
    a.SetEnabled(false);
    world->RunFrames(10, Dt);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f);
}

TEST_F(AnimatorLoop, PlayJumpsAndCrossFadeBlends) {
    json doc = json::parse(R"({"layers": [{"name": "Base Layer", "states": [
        {"name": "A", "loop": true}, {"name": "B", "loop": true}, {"name": "C", "loop": true}]}]})");
    Animator& a = Spawn("play", doc);
    world->Frame(Dt);
    a.Play("Base Layer.B", 0, 0.25f);
    EXPECT_EQ(Current(a), "B");  // at once, before the next update
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    a.Play(Animator::StringToHash("B"));  // already current, no time given: keeps going
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);

    a.CrossFade("C", 0.25f);
    EXPECT_TRUE(a.IsInTransition(0));
    EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("C"));
    world->RunFrames(8, Dt);  // half of the fade
    EXPECT_TRUE(a.IsInTransition(0));
    EXPECT_EQ(Current(a), "B");
    EXPECT_FLOAT_EQ(a.GetNextAnimatorStateInfo(0).normalizedTime, 0.125f);
    a.CrossFade("C", 0.25f);  // asking again does not restart the fade
    world->RunFrames(8, Dt);
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_EQ(Current(a), "C");

    LogCapture log;
    a.Play("Nowhere");
    a.Play("Nowhere");
    EXPECT_EQ(Current(a), "C");
    EXPECT_EQ(log.CountContaining("not found"), 1);
}

TEST_F(AnimatorLoop, EventsFireOncePerCrossingAlsoOnLoopsAndInFades) {
    json doc = json::parse(R"({"layers": [
        {"name": "Base Layer", "states": [
            {"name": "Walk", "length": 0.5, "loop": true, "events": [
                {"function": "Step", "time": 0}, {"function": "Hit", "time": 0.5}, {"function": "Tick", "time": 0.25, "argument": 7}]},
            {"name": "Once", "length": 0.5, "events": [{"function": "Start", "time": 1}]}]},
        {"name": "Upper", "weight": 0, "mask": "upperBody", "states": [
            {"name": "Wave", "length": 0.25, "loop": true, "events": [{"function": "Fire", "time": 0.5}]}]}]})");
    Animator& a = Spawn("events", doc);
    world->RunFrames(64, Dt);  // exactly two cycles of Walk
    EXPECT_EQ(Events().Count("Step"), 3);  // on entry, at 1.0 and at 2.0
    EXPECT_EQ(Events().Count("Hit"), 2);
    EXPECT_EQ(Events().Count("Tick:7"), 2);
    EXPECT_EQ(Events().Count("Fire"), 0);  // a layer of weight 0 fires nothing

    // During a fade both the outgoing and the incoming state fire; a non-looping event fires once.
    Events().lines.clear();
    a.CrossFade("Once", 0.4f);
    a.SetLayerWeight(1, 1.0f);
    world->RunFrames(64, Dt);  // 1 s: Walk fades out over 0.4 s, Once ends at 0.5 s and keeps counting
    EXPECT_EQ(Events().Count("Start"), 1);
    EXPECT_EQ(Events().Count("Tick:7"), 1);  // Walk crossed 2.25 and 2.5 during the fade
    EXPECT_EQ(Events().Count("Hit"), 1);
    EXPECT_EQ(Events().Count("Step"), 0);  // ...but not 3.0: the fade was over
    EXPECT_EQ(Events().Count("Fire"), 4);  // 1 s of a 0.25 s loop
    // Each event line is its own crossing: no two in one frame for one method.
    std::set<std::string> unique(Events().lines.begin(), Events().lines.end());
    EXPECT_EQ(unique.size(), Events().lines.size());
}

TEST_F(AnimatorLoop, RootMotionIntegratesToTheExpectedDisplacement) {
    json doc = json::parse(R"({"parameters": [{"name": "Forward", "type": "float"}],
        "layers": [{"name": "Base Layer", "states": [{"name": "Move", "loop": true, "rootMotion": {
            "turnRate": 0, "terms": [{"parameter": "Forward", "axis": "z", "curve": [[0, 0], [1, 4]]}]}}]}]})");
    Animator& a = Spawn("rm", doc);
    Transform& t = a.GetTransform();
    t.SetEulerAngles(Vec3(0, 90, 0));  // facing +x
    a.SetFloat("Forward", 0.5f);
    world->RunFrames(128, Dt);  // 2 s at 2 m/s
    EXPECT_NEAR(t.Position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(t.Position().z, 0.0f, 1e-3f);
    EXPECT_NEAR(Math::Magnitude(a.Velocity()), 2.0f, 1e-3f);

    // Playback speed scales it; a behaviour that reads the delta takes it over and the transform stays.
    a.speed = 2.0f;
    auto* taker = a.GetGameObject().AddComponent<AnimTest::RootMotionTaker>();
    world->RunFrames(64, Dt);
    EXPECT_NEAR(t.Position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(taker->total.x, 4.0f, 1e-3f);  // 1 s at 4 m/s
    EXPECT_EQ(taker->calls, 64);

    // Turning: 90 degrees per second for one second.
    world = TestSupport::MakeWorld();
    json turn = doc;
    turn["layers"][0]["states"][0]["rootMotion"]["turnRate"] = 90;
    Animator& b = Spawn("rmTurn", turn);
    world->RunFrames(64, Dt);
    EXPECT_NEAR(b.GetTransform().EulerAngles().y, 90.0f, 0.05f);
}

TEST_F(AnimatorLoop, BadControllerDataGivesOneErrorAndNoCrash) {
    struct Case {
        const char* doc;
        const char* fragment;
    };
    const Case cases[] = {
        {R"({"layers": []})", "at least one layer"},
        {R"([1, 2])", "must be a JSON object"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "Nope", "exitTime": 1}]}]}]})",
         "unknown state 'Nope'"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "A", "conditions": ["x"]}]}]}]})",
         "unknown parameter 'x'"},
        {R"({"parameters": [{"name": "p", "type": "double"}], "layers": [{"name": "L", "states": [{"name": "A"}]}]})",
         "unknown parameter type 'double'"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "length": -1}]}]})", "'length' must be above 0"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A"}, {"name": "A"}]}]})", "defined twice"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "events": [{"function": "F", "time": 1.5}]}]}]})",
         "within 0..1"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "pose": "moonwalk"}]}]})", "unknown pose 'moonwalk'"},
        {R"({"parameters": [{"name": "f", "type": "float"}], "layers": [{"name": "L", "states": [{"name": "A",
            "transitions": [{"to": "A", "conditions": ["f == 1"]}]}]}]})", "only be compared"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})",
         "needs conditions or an exit time"},
        {R"({"layers": [{"name": "L", "defaultState": "Z", "states": [{"name": "A"}]}]})", "default state 'Z'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc);
        LogCapture log;
        EXPECT_FALSE(Anim().DefineController("bad", json::parse(c.doc)));
        ASSERT_EQ(log.Texts(LogLevel::Error).size(), 1u);
        EXPECT_NE(log.Texts(LogLevel::Error)[0].find(c.fragment), std::string::npos) << log.Texts(LogLevel::Error)[0];
    }

    // An animator whose controller is missing: one line at load, then it simply does nothing.
    LogCapture log;
    TestSupport::BuildScene(*world, R"({"objects": [
        {"name": "A1", "components": [{"type": "Animator", "controller": "no_such_controller"}]},
        {"name": "A2", "components": [{"type": "Animator", "controller": "no_such_controller"}]}]})");
    Animator* a = world->Find("A1")->GetComponent<Animator>();
    a->SetBool("UseCar", true);
    a->Play("Grounded");
    world->RunFrames(5, Dt);
    EXPECT_FALSE(a->HasController());
    EXPECT_FALSE(a->GetBool("UseCar"));
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).fullPathHash, 0);
    EXPECT_EQ(log.CountContaining("no_such_controller"), 1);

    // Wrong kinds and unknown names at run time: logged once each, values untouched.
    LogCapture log2;
    Animator& ok = Spawn("kinds", json::parse(R"({"parameters": [{"name": "f", "type": "float", "default": 2}],
        "layers": [{"name": "L", "states": [{"name": "A"}]}]})"));
    for (int i = 0; i < 3; ++i) {
        ok.SetBool("f", true);
        ok.SetFloat("missing", 1.0f);
    }
    EXPECT_FLOAT_EQ(ok.GetFloat("f"), 2.0f);
    EXPECT_EQ(log2.Texts(LogLevel::Warning).size(), 2u);
}

}  // namespace
