/*
 * Plays a controller on one object. SetController stores the shared, read-only controller and
 * Rebind sizes the per-layer playback and weights to match it; parameters live in one value table
 * that the setters write and the layers read through Ctx. Step then turns that state into events,
 * root motion, a pose and IK, in that order. Handlers run in the middle of it and may change
 * components or the controller, so receivers are copied as references and checked again before
 * each call.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorHash.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
const char* KindName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}
}  // namespace

int Animator::StringToHash(const std::string& name) { return AnimatorHash(name); }

// With no controller id the animator stays out of the system until SetController is called. A
// controller that fails to load still leaves it registered, and Step returns at once for it.
void Animator::Awake() {
    if (controller.empty()) return;
    AnimationSystem* system = GetWorld().GetSystem<AnimationSystem>();
    if (!system) {
        Log::Error("Animator on '" + Name() + "': the world has no animation system.");
        return;
    }
    SetController(system->LoadController(GetWorld(), controller));
    system->Register(*this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    ctrl = std::move(c);
    Rebind();
    if (AnimationSystem* system = gameObjectPtr() ? GetWorld().GetSystem<AnimationSystem>() : nullptr)
        system->Register(*this);
}

// Layer weights also return to the controller's values, so earlier SetLayerWeight calls are lost.
// Parameters are reset before the layers, whose Reset receives them through the context.
void Animator::Rebind() {
    layers.clear();
    layerWeights.clear();
    if (!ctrl) return;
    params.Reset(*ctrl);
    layers.resize(ctrl->layers.size());
    for (size_t i = 0; i < layers.size(); ++i) {
        layerWeights.push_back(ctrl->layers[i].weight);
        layers[i].Reset(Ctx(static_cast<int>(i)));
    }
    deltaPosition = Vec3(0.0f);
    deltaRotation = Math::Identity;
}

AnimatorLayerPlayback::Context Animator::Ctx(int layer) const {
    return AnimatorLayerPlayback::Context{*ctrl, ctrl->layers[layer], params};
}

// Some callers mix a constant into the hash, so that a missing state does not silence a warning
// about a parameter with the same hash. The set of keys outlives a controller change.
void Animator::WarnOnce(int key, const std::string& text) const {
    if (!warned.insert(key).second) return;
    Log::Warning("Animator on '" + (gameObjectPtr() ? Name() : std::string("?")) + "': " + text);
}

int Animator::ParameterIndex(int hash, AnimatorParameterType type, const char* call) const {
    if (!ctrl) return -1;
    int i = ctrl->FindParameter(hash);
    if (i < 0) {
        WarnOnce(hash, std::string(call) + ": parameter with hash " + std::to_string(hash) + " does not exist.");
        return -1;
    }
    AnimatorParameterType actual = ctrl->parameters[i].type;
    // GetBool may also read a trigger, while SetBool on a trigger is refused. The test compares
    // the call name, so the literal passed by GetBool must stay as it is.
    bool ok = actual == type || (type == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger &&
                                 std::string(call) == "GetBool");
    if (!ok) {
        WarnOnce(hash ^ 0x5bd1e995, std::string(call) + ": parameter '" + ctrl->parameters[i].name + "' is a " +
                                        KindName(actual) + ", not a " + KindName(type) + ".");
        return -1;
    }
    return i;
}

bool Animator::HasParameter(int hash) const { return ctrl && ctrl->FindParameter(hash) >= 0; }

float Animator::GetFloat(int hash) const {
    int i = ParameterIndex(hash, AnimatorParameterType::Float, "GetFloat");
    return i < 0 ? 0.0f : params.values[i].number;
}
void Animator::SetFloat(int hash, float value) {
    int i = ParameterIndex(hash, AnimatorParameterType::Float, "SetFloat");
    if (i < 0 || !std::isfinite(value)) return;
    params.values[i].number = value;
    params.values[i].dampVelocity = 0.0f;
}
void Animator::SetFloat(int hash, float value, float dampTime, float deltaTime) {
    int i = ParameterIndex(hash, AnimatorParameterType::Float, "SetFloat");
    if (i < 0 || !std::isfinite(value)) return;
    auto& v = params.values[i];
    if (dampTime <= 0.0f) {
        v.number = value;
        v.dampVelocity = 0.0f;
        return;
    }
    if (deltaTime <= 0.0f) return;
    // The velocity kept with the parameter carries over between calls, so the caller has to repeat
    // the call each frame until the value arrives.
    v.number = Math::SmoothDamp(v.number, value, v.dampVelocity, dampTime, deltaTime);
}
int Animator::GetInteger(int hash) const {
    int i = ParameterIndex(hash, AnimatorParameterType::Int, "GetInteger");
    return i < 0 ? 0 : static_cast<int>(std::lround(params.values[i].number));
}
void Animator::SetInteger(int hash, int value) {
    int i = ParameterIndex(hash, AnimatorParameterType::Int, "SetInteger");
    if (i >= 0) params.values[i].number = static_cast<float>(value);
}
bool Animator::GetBool(int hash) const {
    int i = ParameterIndex(hash, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && params.values[i].number != 0.0f;
}
void Animator::SetBool(int hash, bool value) {
    int i = ParameterIndex(hash, AnimatorParameterType::Bool, "SetBool");
    if (i >= 0) params.values[i].number = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(int hash) {
    int i = ParameterIndex(hash, AnimatorParameterType::Trigger, "SetTrigger");
    if (i >= 0) params.values[i].number = 1.0f;
}
void Animator::ResetTrigger(int hash) {
    int i = ParameterIndex(hash, AnimatorParameterType::Trigger, "ResetTrigger");
    if (i >= 0) params.values[i].number = 0.0f;
}

int Animator::LayerCount() const { return ctrl ? static_cast<int>(ctrl->layers.size()) : 0; }
std::string Animator::GetLayerName(int layer) const {
    return layer >= 0 && layer < LayerCount() ? ctrl->layers[layer].name : std::string();
}
int Animator::GetLayerIndex(const std::string& name) const { return ctrl ? ctrl->FindLayer(name) : -1; }
float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return 0.0f;
    // The base layer counts as 1 whatever SetLayerWeight stored for it.
    return layer == 0 ? 1.0f : layerWeights[layer];
}
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= LayerCount()) {
        WarnOnce(0x4c000000 + layer, "SetLayerWeight: no layer " + std::to_string(layer) + ".");
        return;
    }
    if (std::isfinite(weight)) layerWeights[layer] = Math::Clamp01(weight);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    return layers[layer].Info(Ctx(layer), layers[layer].Current());
}
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    return layers[layer].Info(Ctx(layer), layers[layer].Next());
}
bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && layers[layer].InTransition();
}
bool Animator::HasState(int layer, int hash) const { return ctrl && ctrl->FindState(layer, hash) >= 0; }

// Turns a state hash into an index and, when layer is negative, writes back the first layer that
// has the state. On -1 the layer may still be negative, so callers test the result before indexing
// layers.
int Animator::ResolveState(int hash, int& layer, const char* call) const {
    if (!ctrl) return -1;
    if (layer < 0) {
        for (int l = 0; l < LayerCount(); ++l) {
            int s = ctrl->FindState(l, hash);
            if (s >= 0) {
                layer = l;
                return s;
            }
        }
    } else if (layer < LayerCount()) {
        int s = ctrl->FindState(layer, hash);
        if (s >= 0) return s;
    }
    WarnOnce(hash ^ 0x27d4eb2d, std::string(call) + ": state with hash " + std::to_string(hash) +
                                    " not found on layer " + std::to_string(layer) + ".");
    return -1;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    Play(StringToHash(state), layer, normalizedTime);
}
void Animator::Play(int stateHash, int layer, float normalizedTime) {
    int s = ResolveState(stateHash, layer, "Play");
    if (s >= 0) layers[layer].Play(Ctx(layer), s, normalizedTime);
}
void Animator::CrossFade(const std::string& state, float duration, int layer, float normalizedTime) {
    CrossFade(StringToHash(state), duration, layer, normalizedTime);
}
void Animator::CrossFade(int stateHash, float duration, int layer, float normalizedTime) {
    int s = ResolveState(stateHash, layer, "CrossFade");
    if (s >= 0) layers[layer].CrossFade(Ctx(layer), s, std::isfinite(duration) ? duration : 0.0f, normalizedTime);
}

Vec3 Animator::DeltaPosition() const {
    // Marks the delta as read, which is how DeliverAnimatorMove learns that a behaviour handles
    // root motion itself. A read before that callback has no such effect, because the flag is
    // cleared first.
    deltaRead = true;
    return deltaPosition;
}
Quat Animator::DeltaRotation() const {
    deltaRead = true;
    return deltaRotation;
}

// Looks once and caches even a miss, so a rig added after the first lookup is not found.
HumanoidRig* Animator::Rig() const {
    if (!rigLooked && gameObjectPtr()) {
        rigLooked = true;
        rig.Reset(GetComponent<HumanoidRig>());
    }
    return rig.Get();
}
bool Animator::IsHuman() const { return Rig() != nullptr; }
Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    HumanoidRig* r = Rig();
    if (r && !r->Built()) r->Build();
    return r ? r->Bone(bone) : nullptr;
}

void Animator::Step(float dt) {
    if (!ctrl) return;
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    // The fired events are raw pointers to specs, so this second owner keeps the old controller's
    // data alive until the event loop has ended.
    auto keep = ctrl;  // an event handler may replace the controller
    firedEvents.clear();
    float playSpeed = std::isfinite(speed) && speed > 0.0f ? speed : 0.0f;
    for (int l = 0; l < LayerCount(); ++l)
        layers[l].Update(Ctx(l), dt, playSpeed, GetLayerWeight(l) > 0.0f, firedEvents);

    if (!firedEvents.empty()) {
        std::vector<Ref<Component>> receivers;
        for (const auto& c : GetGameObject().Components()) receivers.emplace_back(c.get());
        // A copy, because a handler that calls Step would clear firedEvents under the loop.
        auto events = firedEvents;
        for (const AnimationEventSpec* ev : events)
            for (auto& r : receivers)
                if (Component* c = r.Get()) TypeRegistry::Instance().Call(*c, ev->function, ev->argument);
    }
    // If a handler swapped the controller or switched the animator off, motion and pose are left
    // for a later step.
    if (ctrl != keep || !IsActiveAndEnabled()) return;

    ComputeRootMotion(dt);
    DeliverAnimatorMove();
    if (Rig()) {
        WritePose();
        RunIK();
    }
}

// Only the base layer moves the object. Velocity and turn of the current and next state are scaled
// by their own speeds, then blended by the transition weight: 2 and 4 at weight 0.25 give 2 + (4 -
// 2) * 0.25 = 2.5, and a dt of 0.02 makes a step of 0.05.
void Animator::ComputeRootMotion(float dt) {
    lastDelta = dt;
    const auto& layer = ctrl->layers[0];
    const AnimatorLayerPlayback& pb = layers[0];
    float playSpeed = std::isfinite(speed) && speed > 0.0f ? speed : 0.0f;
    auto motion = [&](const StatePlayback& sp, Vec3& v, float& turn) {
        const AnimatorStateSpec& st = layer.states[sp.state];
        const RootMotionSpec& rm = st.rootMotion;
        v = rm.velocity;
        turn = rm.turnRate;
        for (const auto& t : rm.terms) {
            float y = t.Evaluate(params.Number(t.parameter));
            if (t.axis < 3) v[t.axis] += y;
            else turn += y;
        }
        float s = AnimatorLayerPlayback::StateSpeed(st, params) * playSpeed;
        v *= s;
        turn *= s;
    };
    Vec3 v(0.0f);
    float turn = 0.0f;
    if (pb.Current().state >= 0) motion(pb.Current(), v, turn);
    if (pb.InTransition()) {
        Vec3 vn;
        float tn;
        motion(pb.Next(), vn, tn);
        float w = pb.TransitionWeight();
        v += (vn - v) * w;
        turn += (tn - turn) * w;
    }
    // Velocity is in the object's own frame, so the current rotation turns it into world space.
    deltaPosition = GetTransform().Rotation() * (v * dt);
    deltaRotation = Math::AngleAxis(turn * dt, Math::Up);
}

void Animator::DeliverAnimatorMove() {
    deltaRead = false;
    std::vector<Ref<Behaviour>> receivers;
    for (Behaviour* b : GetGameObject().AnimatorListeners())
        if (b != this && (b->FrameCallbackMask() & FrameCallbacks::AnimatorMove)) receivers.emplace_back(b);
    for (auto& r : receivers)
        if (Behaviour* b = r.Get(); b && b->IsActiveAndEnabled()) b->OnAnimatorMove();
    // Set before the test below, so the delta is not applied here as well in the frame a behaviour
    // first takes it.
    if (deltaRead) rootMotionTaken = true;
    if (applyRootMotion && !rootMotionTaken) {
        Transform& t = GetTransform();
        t.SetPositionAndRotation(t.Position() + deltaPosition, deltaRotation * t.Rotation());
    }
}

// Leaves out untouched when it returns false, which WritePose relies on to keep the pose of the
// layers below.
bool Animator::StatePose(int layer, const StatePlayback& sp, HumanPose& out) const {
    if (sp.state < 0) return false;
    const AnimatorStateSpec& st = ctrl->layers[layer].states[sp.state];
    if (st.pose < 0) return false;
    PoseInput in;
    double t = sp.time;
    // Looping states wrap and others stop at the end: a time of 2.25 gives phase 0.25 or 1.
    in.phase = st.loop ? static_cast<float>(t - std::floor(t)) : Math::Clamp01(static_cast<float>(t));
    for (int p = 0; p < PoseParamCount; ++p) in.params[p] = params.Number(ctrl->poseParameters[p]);
    HumanPose pose;
    if (!HumanoidPoses::Evaluate(st.pose, in, pose)) return false;
    if (st.poseFrom >= 0) {
        HumanPose from;
        if (HumanoidPoses::Evaluate(st.poseFrom, in, from)) {
            // Eases from the start pose to the state's pose over the first pass with a smoothstep:
            // k = 0.25 gives 0.0625 * 2.5 = 0.156, k = 0.5 gives 0.5.
            float k = Math::Clamp01(static_cast<float>(t));
            from.BlendTowards(pose, k * k * (3.0f - 2.0f * k));
            pose = from;
        }
    }
    if (st.mirrorParameter >= 0 && params.Number(st.mirrorParameter) != 0.0f) pose = pose.Mirrored();
    out = pose;
    return true;
}

// Stacks the layers from 0 upwards on the rest pose. Each layer first settles its own transition,
// then blends into the result by weight and mask, so at full weight a higher layer wins where both
// cover a bone. Step calls this only when a rig exists.
void Animator::WritePose() {
    HumanPose body;  // the rest pose
    for (int l = 0; l < LayerCount(); ++l) {
        float w = GetLayerWeight(l);
        if (w <= 0.0f) continue;
        const AnimatorLayerPlayback& pb = layers[l];
        // Starts as the result so far, so a state without a pose changes nothing on this layer.
        HumanPose layerPose = body;
        StatePose(l, pb.Current(), layerPose);
        if (pb.InTransition()) {
            HumanPose nextPose = body;
            StatePose(l, pb.Next(), nextPose);
            layerPose.BlendTowards(nextPose, pb.TransitionWeight());
        }
        body.BlendTowards(layerPose, w, ctrl->layers[l].mask);
    }
    Rig()->ApplyPose(body);
}

void Animator::RunIK() {
    // Only the weights are cleared; positions and rotations stay. Weights set earlier, in Update
    // for example, are wiped, so a behaviour must set them in OnAnimatorIK every frame or its goal
    // has no pull.
    for (auto& g : goals) g.positionWeight = g.rotationWeight = 0.0f;
    bool any = false;
    for (int l = 0; l < LayerCount(); ++l) {
        if (!ctrl->layers[l].ikPass) continue;
        std::vector<Ref<Behaviour>> receivers;
        for (Behaviour* b : GetGameObject().AnimatorListeners())
            if (b != this && (b->FrameCallbackMask() & FrameCallbacks::AnimatorIK)) receivers.emplace_back(b);
        for (auto& r : receivers)
            if (Behaviour* b = r.Get(); b && b->IsActiveAndEnabled()) b->OnAnimatorIK(l);
        any = true;
    }
    // The rig is looked at again because an IK handler may have removed it.
    if (any && Rig()) Rig()->SolveIK(goals);
}

}  // namespace Engine
