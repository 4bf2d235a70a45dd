#pragma once
// The animator of a character or a prop: runs the state machines of its controller (assets/animators/<id>.json,
// see AnimatorController.h) every frame, after Update. Per frame, in this order:
//  1. every layer advances, takes at most one transition and collects the animation events it crossed (events
//     of layers whose weight is 0 do not fire; the base layer always counts as weight 1);
//  2. each event calls its method by name, with its argument, on every component of this object that has it
//     (no receiver is fine);
//  3. root motion of the base layer gives DeltaPosition()/DeltaRotation(); OnAnimatorMove() runs on the enabled
//     behaviours of this object. A behaviour that reads DeltaPosition() or DeltaRotation() there takes root
//     motion over for good; until one does, applyRootMotion moves this object's transform by the delta;
//  4. with a HumanoidRig on the object, the pose of every layer is written to the bones (layers above 0
//     override the bones of their mask by their weight);
//  5. inverse kinematics: IK goals are cleared, OnAnimatorIK(layer) runs for each layer with "ikPass", then
//     the goals set there pull hands and feet (two-bone IK).
// Names are hashed with StringToHash; every call taking a name also takes its hash. Unknown parameters, states
// and wrong parameter kinds are logged once per animator and name, and otherwise ignored.
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorLayerPlayback.h"
#include "engine/anim/AnimatorParameterValues.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/anim/HumanPose.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/core/Component.h"

namespace Engine {

class HumanoidRig;

class Animator : public Behaviour {
public:
    // Designer fields.
    std::string controller;       // id of assets/animators/<id>.json
    bool applyRootMotion = true;
    float speed = 1.0f;           // playback speed of every layer

    // FNV-1a 32-bit of the UTF-8 bytes, as a signed int; stable across runs and platforms.
    static int StringToHash(const std::string& name);

    bool HasController() const { return ctrl != nullptr; }
    const AnimatorController* Controller() const { return ctrl.get(); }
    // Replaces the controller: parameters back to their defaults, every layer in its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Parameters to their defaults and every layer to its default state, keeping the controller.
    void Rebind();

    bool HasParameter(int hash) const;
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    // Moves the value towards `value` with a critically damped spring of `dampTime` seconds over `deltaTime`.
    void SetFloat(const std::string& name, float value, float dampTime, float deltaTime) {
        SetFloat(StringToHash(name), value, dampTime, deltaTime);
    }
    void SetFloat(int hash, float value, float dampTime, float deltaTime);
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int hash, int value);
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value);
    // A trigger stays set until a transition that tests it is taken, or until it is reset.
    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);

    int LayerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(const std::string& name) const;  // -1 when unknown
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);  // clamped to 0..1

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int hash) const;
    // Jumps to a state at once (the state info reports it straight away). layer -1: the first layer that has
    // it. normalizedTime < 0: from the start, or where it is when it is already the current state.
    void Play(const std::string& state, int layer = -1, float normalizedTime = -1.0f);
    void Play(int stateHash, int layer = -1, float normalizedTime = -1.0f);
    // Fades into a state over `duration` seconds (0 = Play).
    void CrossFade(const std::string& state, float duration, int layer = -1, float normalizedTime = -1.0f);
    void CrossFade(int stateHash, float duration, int layer = -1, float normalizedTime = -1.0f);

    // Root motion of the last update, in world space.
    Vec3 DeltaPosition() const;
    Quat DeltaRotation() const;
    // DeltaPosition divided by the last update's time (zero after a zero-length update).
    Vec3 Velocity() const { return lastDelta > 0.0f ? deltaPosition / lastDelta : Vec3(0.0f); }

    bool IsHuman() const;
    Transform* GetBoneTransform(HumanBodyBones bone) const;

    void SetIKPosition(AvatarIKGoal goal, const Vec3& position) { Goal(goal).position = position; }
    void SetIKRotation(AvatarIKGoal goal, const Quat& rotation) { Goal(goal).rotation = rotation; }
    void SetIKPositionWeight(AvatarIKGoal goal, float weight) { Goal(goal).positionWeight = Math::Clamp01(weight); }
    void SetIKRotationWeight(AvatarIKGoal goal, float weight) { Goal(goal).rotationWeight = Math::Clamp01(weight); }
    Vec3 GetIKPosition(AvatarIKGoal goal) const { return goals[static_cast<size_t>(goal)].position; }
    Quat GetIKRotation(AvatarIKGoal goal) const { return goals[static_cast<size_t>(goal)].rotation; }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return goals[static_cast<size_t>(goal)].positionWeight; }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return goals[static_cast<size_t>(goal)].rotationWeight; }

    // One animation update now (the animation system calls it every frame for enabled animators).
    void Step(float deltaTime);

protected:
    void Awake() override;

private:
    AnimatorLayerPlayback::Context Ctx(int layer) const;
    int ParameterIndex(int hash, AnimatorParameterType type, const char* call) const;
    int ResolveState(int hash, int& layer, const char* call) const;
    void WarnOnce(int key, const std::string& text) const;
    IKGoal& Goal(AvatarIKGoal g) { return goals[static_cast<size_t>(g)]; }
    HumanoidRig* Rig() const;
    void ComputeRootMotion(float dt);
    void DeliverAnimatorMove();
    void WritePose();
    bool StatePose(int layer, const StatePlayback& sp, HumanPose& out) const;
    void RunIK();

    std::shared_ptr<const AnimatorController> ctrl;
    mutable AnimatorParameterValues params;
    std::vector<AnimatorLayerPlayback> layers;
    std::vector<float> layerWeights;
    std::vector<const AnimationEventSpec*> firedEvents;
    Vec3 deltaPosition{0.0f};
    Quat deltaRotation{1, 0, 0, 0};
    float lastDelta = 0.0f;
    mutable bool deltaRead = false;
    bool rootMotionTaken = false;
    std::array<IKGoal, AvatarIKGoalCount> goals{};
    mutable Ref<HumanoidRig> rig;
    mutable bool rigLooked = false;
    mutable std::set<int> warned;
};

}  // namespace Engine
