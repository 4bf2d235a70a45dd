#pragma once
// Animator controller data: parameters, layers, states, transitions and events, read from
// assets/animators/<id>.json and shared (read-only) by every animator that uses it. The file format:
//
// {"parameters": [{"name": "Forward", "type": "float", "default": 0}, ...],     type: float|int|bool|trigger
//  "layers": [{"name": "Base Layer", "weight": 1, "mask": "full", "ikPass": true, "defaultState": "Grounded",
//    "states": [{"name": "Grounded", "length": 1, "loop": true, "speed": 1, "speedParameter": "AnimSpeed",
//                "pose": "locomotion", "poseFrom": "lieBack", "mirrorParameter": "MirrorGetInVehicle",
//                "rootMotion": {"velocity": [0, 0, 0], "turnRate": 0,
//                               "terms": [{"parameter": "Forward", "axis": "z", "curve": [[0, 0], [1, 5.5]]},
//                                         {"parameter": "Turn", "axis": "turn", "curve": [[-3.14, -180], ...]}]},
//                "events": [{"function": "OnPunch", "time": 0.4, "argument": 1}],
//                "enter": {"PlayingAnim": true}, "exit": {"PlayingAnim": false},
//                "transitions": [{"to": "Punch", "conditions": ["Punch", "Forward > 0.1", "!Crouch"],
//                                 "exitTime": 0.9, "duration": 0.1, "offset": 0, "interruption": "none"}]}],
//    "anyState": [{"to": "Fly", "conditions": ["Fly"], "duration": 0.25, "canTransitionToSelf": false}]}]}
//
// Conditions are "Name" (bool true / trigger set), "!Name" (bool false), "Name > x", "Name < x", "Name == n",
// "Name != n", or objects {"parameter", "mode": greater|less|equals|notEquals|true|false|trigger, "threshold"}.
// A transition with "exitTime" waits for the state's normalised time to reach it (for looping states with an exit
// time below 1: to cross it in any cycle). Durations are seconds; "offset" is the destination's start time.
// Interruption: "none", "source" (the source's and any-state transitions may cut in) or "destination" (the
// destination's and any-state transitions may). Event times are normalised (0..1 of one cycle).
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/HumanBodyBones.h"
#include "engine/anim/HumanoidPoses.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameterSpec {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { Greater, Less, Equals, NotEquals, True, False, Trigger };

struct AnimatorConditionSpec {
    int parameter = -1;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::True;
    float threshold = 0.0f;
};

enum class TransitionInterruption { None, Source, Destination };

struct AnimatorTransitionSpec {
    int destination = -1;  // state index within the layer
    std::vector<AnimatorConditionSpec> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.1f;
    float offset = 0.0f;
    TransitionInterruption interruption = TransitionInterruption::None;
    bool canTransitionToSelf = false;
};

struct AnimationEventSpec {
    std::string function;
    float time = 0.0f;
    MethodArg argument;
};

struct RootMotionTerm {
    int parameter = -1;
    int axis = 2;  // 0..2 velocity x, y, z; 3 turn rate
    std::vector<Vec2> curve;  // piecewise linear, clamped at both ends
    float Evaluate(float x) const;
};

struct RootMotionSpec {
    Vec3 velocity{0.0f};   // metres per second in the character's frame at playback speed 1
    float turnRate = 0.0f;  // degrees per second about the vertical axis
    std::vector<RootMotionTerm> terms;
};

struct ParameterWrite {
    int parameter = -1;
    float value = 0.0f;
};

struct AnimatorStateSpec {
    std::string name;
    std::string fullPath;
    int shortHash = 0;
    int fullHash = 0;
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
    int speedParameter = -1;
    int mirrorParameter = -1;
    int pose = -1;
    int poseFrom = -1;
    RootMotionSpec rootMotion;
    std::vector<AnimationEventSpec> events;
    std::vector<AnimatorTransitionSpec> transitions;
    std::vector<ParameterWrite> onEnter, onExit;
};

struct AnimatorLayerSpec {
    std::string name;
    int hash = 0;
    float weight = 1.0f;
    HumanBones::Mask mask = HumanBones::AllBones;
    bool ikPass = false;
    int defaultState = 0;
    std::vector<AnimatorStateSpec> states;
    std::vector<AnimatorTransitionSpec> anyState;
};

class AnimatorController {
public:
    std::string id;
    std::vector<AnimatorParameterSpec> parameters;
    std::vector<AnimatorLayerSpec> layers;
    // Parameter index that each procedural-pose input reads, -1 when the controller has no such parameter.
    std::array<int, PoseParamCount> poseParameters{};

    int FindParameter(int hash) const;
    // A state of the layer by full-path or short-name hash; -1 when it has none.
    int FindState(int layer, int hash) const;
    int FindLayer(const std::string& name) const;

    // Parses a controller document; on failure returns null with one readable reason in `error`.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& doc, const std::string& id,
                                                        std::string& error);

private:
    std::unordered_map<int, int> parameterByHash;
};

}  // namespace Engine
