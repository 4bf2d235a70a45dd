/*
 * Turns a JSON document into controller data, checking each value as it is read. Parameters come
 * first, then layers, because states, transitions and conditions store parameter indices; within a
 * layer all state names are known before any state body is read. Any problem throws, and Read
 * alone catches it, joining the message to the path kept in `where`. Each reading step therefore
 * sets `where` before it can fail and restores or clears it afterwards. A failed read can leave
 * the output partly filled, and FromJson then discards it.
 */
#include "engine/anim/ControllerReader.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/anim/AnimatorHash.h"

namespace Engine {

using json = nlohmann::json;

namespace {
// Derives from std::runtime_error so that the single handler in Read catches it together with
// exceptions from the JSON library.
struct BadData : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Never returns, so callers use it as a guard and carry on as if the check had passed.
[[noreturn]] void Fail(const std::string& msg) { throw BadData(msg); }

// Null means the key is absent. A key holding JSON null still yields a pointer, so Number, Bool,
// Text and Array reject it instead of using their fallback.
const json* Member(const json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}
float Number(const json& obj, const char* key, float fallback) {
    const json* v = Member(obj, key);
    if (!v) return fallback;
    if (!v->is_number()) Fail(std::string("'") + key + "' must be a number");
    float f = v->get<float>();
    // Tested after narrowing to float, so a value such as 1e39, which a double can hold, is
    // refused too.
    if (!std::isfinite(f)) Fail(std::string("'") + key + "' must be finite");
    return f;
}
// Numbers are not accepted as booleans: 1 is an error, not true.
bool Bool(const json& obj, const char* key, bool fallback) {
    const json* v = Member(obj, key);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(std::string("'") + key + "' must be true or false");
    return v->get<bool>();
}
// `required` only rules out a missing key. An empty string passes, so callers that need a real
// name test for it themselves.
std::string Text(const json& obj, const char* key, const std::string& fallback, bool required = false) {
    const json* v = Member(obj, key);
    if (!v) {
        if (required) Fail(std::string("missing '") + key + "'");
        return fallback;
    }
    if (!v->is_string()) Fail(std::string("'") + key + "' must be a string");
    return v->get<std::string>();
}
// Array returns a reference, so an absent list needs an empty one that outlives the call.
const json kNoEntries = json::array();
const json& Array(const json& obj, const char* key) {
    const json* v = Member(obj, key);
    if (!v) return kNoEntries;
    if (!v->is_array()) Fail(std::string("'") + key + "' must be a list");
    return *v;
}
// Builds one step of the error path, such as layers[0] 'Base Layer'; the name is left out when
// empty.
std::string Label(const char* list, size_t i, const std::string& name) {
    return std::string(list) + "[" + std::to_string(i) + "]" + (name.empty() ? "" : " '" + name + "'");
}
}  // namespace

// On failure `error` gets the path and the reason, for example "layers[0] 'Base Layer': states[1]
// 'Punch': 'length' must be above 0".
bool ControllerReader::Read(const json& doc, std::string& error) {
    try {
        if (!doc.is_object()) Fail("a controller must be a JSON object");
        ReadParameters(Array(doc, "parameters"));
        const json& layers = Array(doc, "layers");
        if (layers.empty()) Fail("a controller needs at least one layer");
        for (size_t i = 0; i < layers.size(); ++i) ReadLayer(layers[i], static_cast<int>(i));
        // A pose input with no parameter of that name gets -1, so a controller need not define
        // them all.
        for (int p = 0; p < PoseParamCount; ++p)
            out.poseParameters[p] = Parameter(HumanoidPoses::ParamName(static_cast<PoseParam>(p)));
        return true;
    } catch (const std::exception& e) {
        // An empty path means the fault lies in the document as a whole, such as having no layers.
        error = where.empty() ? e.what() : where + ": " + e.what();
        return false;
    }
}

void ControllerReader::ReadParameters(const json& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        // The label is built before the entry is validated, so it looks for a name cautiously and
        // goes without one if the entry is malformed.
        const json& p = list[i];
        where = Label("parameters", i, p.is_object() && p.contains("name") && p["name"].is_string()
                                           ? p["name"].get<std::string>() : "");
        if (!p.is_object()) Fail("a parameter must be an object");
        AnimatorParameterSpec param;
        param.name = Text(p, "name", "", true);
        if (param.name.empty()) Fail("a parameter needs a name");
        param.hash = AnimatorHash(param.name);
        // The new parameter is not in the list yet, so a match can only be an earlier one.
        if (Parameter(param.name) >= 0) Fail("parameter '" + param.name + "' is defined twice");
        std::string type = Text(p, "type", "", true);
        if (type == "float") {
            param.type = AnimatorParameterType::Float;
            param.defaultFloat = Number(p, "default", 0.0f);
        } else if (type == "int") {
            param.type = AnimatorParameterType::Int;
            float d = Number(p, "default", 0.0f);
            // Rejects 1.5 rather than silently cutting it to 1.
            if (d != std::floor(d)) Fail("an int parameter needs a whole default");
            param.defaultInt = static_cast<int>(d);
        } else if (type == "bool") {
            param.type = AnimatorParameterType::Bool;
            param.defaultBool = Bool(p, "default", false);
        } else if (type == "trigger") {
            // Triggers always start unset, so a "default" given for one is not read.
            param.type = AnimatorParameterType::Trigger;
        } else {
            Fail("unknown parameter type '" + type + "' (float, int, bool or trigger)");
        }
        out.parameters.push_back(param);
    }
    where.clear();
}

// Searches by name because the controller's hash index is built only after reading has finished.
// It sees just the parameters stored so far, which is why they are read before the layers.
int ControllerReader::Parameter(const std::string& name) const {
    for (size_t i = 0; i < out.parameters.size(); ++i)
        if (out.parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// An unknown pose name is an error here, so -1 in a state only ever means that no pose was given.
int ControllerReader::Pose(const json& v) const {
    if (!v.is_string()) Fail("a pose must be a name");
    int pose = HumanoidPoses::Find(v.get<std::string>());
    if (pose < 0) Fail("unknown pose '" + v.get<std::string>() + "'");
    return pose;
}

// Builds the layer in a local and appends it only once it is complete, so the duplicate-name check
// sees earlier layers alone.
void ControllerReader::ReadLayer(const json& data, int index) {
    std::string layerName = data.is_object() && data.contains("name") && data["name"].is_string()
                                ? data["name"].get<std::string>() : "";
    std::string layerWhere = Label("layers", static_cast<size_t>(index), layerName);
    where = layerWhere;
    if (!data.is_object()) Fail("a layer must be an object");
    AnimatorLayerSpec layer;
    layer.name = Text(data, "name", "", true);
    // The dot separates layer and state in full paths. If names could contain it, layer "A.B" with
    // state "C" and layer "A" with state "B.C" would both be "A.B.C" and share a hash.
    if (layer.name.empty() || layer.name.find('.') != std::string::npos) Fail("a layer needs a name without '.'");
    if (out.FindLayer(layer.name) >= 0) Fail("layer '" + layer.name + "' is defined twice");
    layer.hash = AnimatorHash(layer.name);
    // The first layer is fully on by default, while later ones stay at 0 until given a weight.
    // Values outside 0..1 are clamped, not refused.
    layer.weight = Math::Clamp01(Number(data, "weight", index == 0 ? 1.0f : 0.0f));
    layer.ikPass = Bool(data, "ikPass", false);
    std::string mask = Text(data, "mask", "full");
    if (!HumanBones::MaskFromName(mask, layer.mask)) Fail("unknown mask '" + mask + "'");

    const json& states = Array(data, "states");
    if (states.empty()) Fail("a layer needs at least one state");
    // Names first, so that transitions can point forward.
    for (size_t i = 0; i < states.size(); ++i) {
        where = layerWhere + ": " + Label("states", i, "");
        if (!states[i].is_object()) Fail("a state must be an object");
        AnimatorStateSpec st;
        st.name = Text(states[i], "name", "", true);
        if (st.name.empty() || st.name.find('.') != std::string::npos) Fail("a state needs a name without '.'");
        for (auto& other : layer.states)
            if (other.name == st.name) Fail("state '" + st.name + "' is defined twice");
        // Both hashes are kept so that FindState can match either "Layer.State" or the bare state
        // name.
        st.fullPath = layer.name + "." + st.name;
        st.shortHash = AnimatorHash(st.name);
        st.fullHash = AnimatorHash(st.fullPath);
        layer.states.push_back(std::move(st));
    }
    // The state list no longer grows from here on, so the reference passed to ReadStateBody stays
    // valid.
    for (size_t i = 0; i < states.size(); ++i) {
        where = layerWhere + ": " + Label("states", i, layer.states[i].name);
        ReadStateBody(states[i], layer, layer.states[i]);
    }
    where = layerWhere;
    // Without a "defaultState" the first state listed is used.
    std::string def = Text(data, "defaultState", layer.states[0].name);
    layer.defaultState = -1;
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == def) layer.defaultState = static_cast<int>(i);
    if (layer.defaultState < 0) Fail("default state '" + def + "' is not a state of the layer");
    ReadTransitions(Array(data, "anyState"), layer, layer.anyState, layerWhere + ": anyState");
    out.layers.push_back(std::move(layer));
    where.clear();
}

void ControllerReader::ReadStateBody(const json& data, AnimatorLayerSpec& layer, AnimatorStateSpec& st) {
    // Kept because the nested readers overwrite `where`, and every later path starts from this
    // one.
    std::string stateWhere = where;
    st.length = Number(data, "length", 1.0f);
    // Playback divides by the length to get normalised time.
    if (st.length <= 0.0f) Fail("'length' must be above 0");
    st.loop = Bool(data, "loop", false);
    st.speed = Number(data, "speed", 1.0f);
    if (st.speed < 0.0f) Fail("'speed' must not be negative");
    std::string speedParam = Text(data, "speedParameter", "");
    if (!speedParam.empty()) {
        st.speedParameter = Parameter(speedParam);
        // The parameter multiplies the state's speed on every update, so only a float is accepted.
        if (st.speedParameter < 0 || out.parameters[st.speedParameter].type != AnimatorParameterType::Float)
            Fail("speed parameter '" + speedParam + "' is not a float parameter");
    }
    std::string mirror = Text(data, "mirrorParameter", "");
    if (!mirror.empty()) {
        st.mirrorParameter = Parameter(mirror);
        if (st.mirrorParameter < 0 || out.parameters[st.mirrorParameter].type != AnimatorParameterType::Bool)
            Fail("mirror parameter '" + mirror + "' is not a bool parameter");
    }
    if (const json* p = Member(data, "pose")) st.pose = Pose(*p);
    if (const json* p = Member(data, "poseFrom")) st.poseFrom = Pose(*p);
    if (const json* rm = Member(data, "rootMotion")) {
        where = stateWhere + ": rootMotion";
        ReadRootMotion(*rm, st.rootMotion);
    }
    const json& events = Array(data, "events");
    for (size_t i = 0; i < events.size(); ++i) {
        where = stateWhere + ": " + Label("events", i, "");
        const json& e = events[i];
        if (!e.is_object()) Fail("an event must be an object");
        AnimationEventSpec ev;
        ev.function = Text(e, "function", "", true);
        if (ev.function.empty()) Fail("an event needs a function name");
        ev.time = Number(e, "time", 0.0f);
        // Time is a position within one cycle. On looping states playback adds whole cycles to it,
        // so 0.4 also fires at 1.4 and 2.4.
        if (ev.time < 0.0f || ev.time > 1.0f) Fail("event time must be within 0..1");
        // An explicit null counts as no argument and leaves the default one in place.
        if (const json* a = Member(e, "argument")) {
            if (a->is_number()) ev.argument = MethodArg::Number(a->get<float>());
            else if (a->is_string()) ev.argument = MethodArg::Text(a->get<std::string>());
            else if (!a->is_null()) Fail("an event argument must be a number or a string");
        }
        st.events.push_back(std::move(ev));
    }
    where = stateWhere + ": enter";
    if (const json* w = Member(data, "enter")) ReadWrites(*w, st.onEnter);
    where = stateWhere + ": exit";
    if (const json* w = Member(data, "exit")) ReadWrites(*w, st.onExit);
    ReadTransitions(Array(data, "transitions"), layer, st.transitions, stateWhere);
    where = stateWhere;
}

// Shared by states and by a layer's any-state list; `owner` is the path prefix that tells them
// apart in messages.
void ControllerReader::ReadTransitions(const json& list, const AnimatorLayerSpec& layer,
                                       std::vector<AnimatorTransitionSpec>& result, const std::string& owner) {
    for (size_t i = 0; i < list.size(); ++i) {
        where = owner + ": " + Label("transitions", i, "");
        result.push_back(ReadTransition(list[i], layer));
    }
}

AnimatorTransitionSpec ControllerReader::ReadTransition(const json& data, const AnimatorLayerSpec& layer) {
    if (!data.is_object()) Fail("a transition must be an object");
    AnimatorTransitionSpec t;
    std::string to = Text(data, "to", "", true);
    // State names are unique within the layer, so at most one matches. Destinations cannot lie in
    // another layer.
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == to) t.destination = static_cast<int>(i);
    if (t.destination < 0) Fail("unknown state '" + to + "'");
    // The presence of the key is what turns on exit timing, so an exit time of 0 differs from none
    // at all.
    if (const json* e = Member(data, "exitTime")) {
        t.hasExitTime = true;
        t.exitTime = Number(data, "exitTime", 1.0f);
        if (t.exitTime < 0.0f) Fail("'exitTime' must not be negative");
        (void)e;
    }
    // Seconds, not normalised time. A duration of 0 makes playback switch at once without a fade.
    t.duration = Number(data, "duration", 0.1f);
    if (t.duration < 0.0f) Fail("'duration' must not be negative");
    t.offset = Number(data, "offset", 0.0f);
    if (t.offset < 0.0f) Fail("'offset' must not be negative");
    t.canTransitionToSelf = Bool(data, "canTransitionToSelf", false);
    std::string in = Text(data, "interruption", "none");
    if (in == "none") t.interruption = TransitionInterruption::None;
    else if (in == "source") t.interruption = TransitionInterruption::Source;
    else if (in == "destination") t.interruption = TransitionInterruption::Destination;
    else Fail("unknown interruption '" + in + "' (none, source or destination)");
    const json& conds = Array(data, "conditions");
    for (const json& c : conds) t.conditions.push_back(ReadCondition(c));
    // With neither, the transition would be ready on every update and its state would be left
    // immediately.
    if (t.conditions.empty() && !t.hasExitTime) Fail("a transition needs conditions or an exit time");
    return t;
}

// Reduces the text and object forms to a name, an operator and a threshold, then checks them
// against the parameter's type in one place.
AnimatorConditionSpec ControllerReader::ReadCondition(const json& data) {
    AnimatorConditionSpec c;
    std::string name, op;
    float threshold = 0.0f;
    bool hasThreshold = false;
    if (data.is_string()) {
        // Tokens are split at spaces, so "Forward > 0.1" gives three, but "Forward>0.1" is taken
        // as one long name and fails as an unknown parameter.
        std::istringstream in(data.get<std::string>());
        in >> name >> op;
        if (!op.empty()) {
            std::string rest;
            // Trailing text is refused as well, so "Speed > 1 2" does not pass as "Speed > 1".
            if (!(in >> threshold) || (in >> rest)) Fail("cannot read condition '" + data.get<std::string>() + "'");
            hasThreshold = true;
        }
        // "!Crouch" becomes the name "Crouch" with operator "false". The mark must touch the name;
        // "! Crouch" splits into two tokens and is rejected above.
        if (op.empty() && !name.empty() && name[0] == '!') {
            name = name.substr(1);
            op = "false";
        }
    } else if (data.is_object()) {
        name = Text(data, "parameter", "", true);
        op = Text(data, "mode", "", true);
        // Tracked apart from the value because 0 is a valid threshold and must not look like a
        // missing one.
        hasThreshold = data.contains("threshold");
        threshold = Number(data, "threshold", 0.0f);
    } else {
        Fail("a condition must be a string or an object");
    }
    c.parameter = Parameter(name);
    if (c.parameter < 0) Fail("unknown parameter '" + name + "' in a condition");
    c.threshold = threshold;
    AnimatorParameterType type = out.parameters[c.parameter].type;
    if (op.empty() || op == "true" || op == "if") {
        // Both modes test for non-zero, but only Trigger makes playback clear the parameter once
        // the transition is taken.
        c.mode = type == AnimatorParameterType::Trigger ? AnimatorConditionMode::Trigger : AnimatorConditionMode::True;
        if (type != AnimatorParameterType::Bool && type != AnimatorParameterType::Trigger)
            Fail("'" + name + "' needs a comparison: it is not a bool or trigger");
    } else if (op == "false" || op == "ifNot") {
        c.mode = AnimatorConditionMode::False;
        if (type != AnimatorParameterType::Bool) Fail("'!" + name + "' needs a bool parameter");
    } else if (op == "trigger") {
        c.mode = AnimatorConditionMode::Trigger;
        if (type != AnimatorParameterType::Trigger) Fail("'" + name + "' is not a trigger");
    } else {
        if (op == ">" || op == "greater") c.mode = AnimatorConditionMode::Greater;
        else if (op == "<" || op == "less") c.mode = AnimatorConditionMode::Less;
        else if (op == "==" || op == "equals") c.mode = AnimatorConditionMode::Equals;
        else if (op == "!=" || op == "notEquals") c.mode = AnimatorConditionMode::NotEquals;
        else Fail("unknown comparison '" + op + "'");
        if (!hasThreshold) Fail("comparison on '" + name + "' needs a threshold");
        bool isEquality = c.mode == AnimatorConditionMode::Equals || c.mode == AnimatorConditionMode::NotEquals;
        // Equality rounds both sides when tested, so on a float 0.6 would count as equal to 1.
        if (type == AnimatorParameterType::Float && isEquality) Fail("float '" + name + "' can only be compared with > or <");
        if (type != AnimatorParameterType::Float && type != AnimatorParameterType::Int)
            Fail("'" + name + "' is not a number parameter");
    }
    return c;
}

// The constant velocity and turn rate are optional and default to 0; each term adds a curve driven
// by one parameter.
void ControllerReader::ReadRootMotion(const json& data, RootMotionSpec& rm) {
    if (!data.is_object()) Fail("must be an object");
    if (const json* v = Member(data, "velocity")) {
        if (!v->is_array() || v->size() != 3) Fail("'velocity' must be [x, y, z]");
        for (int i = 0; i < 3; ++i) {
            if (!(*v)[i].is_number()) Fail("'velocity' must be [x, y, z]");
            rm.velocity[i] = (*v)[i].get<float>();
        }
    }
    rm.turnRate = Number(data, "turnRate", 0.0f);
    const json& terms = Array(data, "terms");
    std::string base = where;
    for (size_t i = 0; i < terms.size(); ++i) {
        where = base + ": " + Label("terms", i, "");
        const json& t = terms[i];
        if (!t.is_object()) Fail("a term must be an object");
        RootMotionTerm term;
        std::string param = Text(t, "parameter", "", true);
        term.parameter = Parameter(param);
        // Triggers are refused as curve inputs; a bool works as an input of 0 or 1.
        if (term.parameter < 0 || out.parameters[term.parameter].type == AnimatorParameterType::Trigger)
            Fail("'" + param + "' is not a float, int or bool parameter");
        std::string axis = Text(t, "axis", "z");
        if (axis == "x") term.axis = 0;
        else if (axis == "y") term.axis = 1;
        else if (axis == "z") term.axis = 2;
        else if (axis == "turn") term.axis = 3;
        else Fail("unknown axis '" + axis + "' (x, y, z or turn)");
        const json& curve = Array(t, "curve");
        if (curve.empty()) Fail("a term needs a curve of [input, output] points");
        for (const json& pt : curve) {
            if (!pt.is_array() || pt.size() != 2 || !pt[0].is_number() || !pt[1].is_number())
                Fail("curve points must be [input, output]");
            Vec2 p(pt[0].get<float>(), pt[1].get<float>());
            // Equal inputs are refused too, since Evaluate divides by the gap between neighbouring
            // points.
            if (!term.curve.empty() && p.x <= term.curve.back().x) Fail("curve inputs must increase");
            term.curve.push_back(p);
        }
        rm.terms.push_back(std::move(term));
    }
    where = base;
}

// Reads the enter or exit writes of a state. Values are not matched to the parameter's type here,
// so true for a float is stored as 1; Apply rounds or reduces them when the write is made.
void ControllerReader::ReadWrites(const json& data, std::vector<ParameterWrite>& result) {
    if (!data.is_object()) Fail("must be an object of parameter values");
    for (auto it = data.begin(); it != data.end(); ++it) {
        ParameterWrite w;
        w.parameter = Parameter(it.key());
        if (w.parameter < 0) Fail("unknown parameter '" + it.key() + "'");
        if (it->is_boolean()) w.value = it->get<bool>() ? 1.0f : 0.0f;
        else if (it->is_number()) w.value = it->get<float>();
        else Fail("value of '" + it.key() + "' must be a number or true/false");
        result.push_back(w);
    }
}

}  // namespace Engine
