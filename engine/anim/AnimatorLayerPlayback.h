#pragma once
// The state machine of one animator layer: the current state, the state it is cross-fading into, their
// normalised times, transition checks and the animation events crossed by each update.
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParameterValues.h"
#include "engine/anim/AnimatorStateInfo.h"

namespace Engine {

struct StatePlayback {
    int state = -1;
    double time = 0.0;      // normalised
    double prevTime = 0.0;  // before the last update, for exit-time crossings
    bool entered = true;    // events exactly at the entry time still fire on the first update
};

class AnimatorLayerPlayback {
public:
    struct Context {
        const AnimatorController& controller;
        const AnimatorLayerSpec& layer;
        AnimatorParameterValues& params;
    };

    void Reset(const Context& ctx);
    // Jumps to a state at once; a negative time keeps the time when it is the current state, else starts at 0.
    void Play(const Context& ctx, int state, float normalizedTime);
    // Fades into a state over `duration` seconds; ignored while already fading into that state.
    void CrossFade(const Context& ctx, int state, float duration, float normalizedTime);
    // Advances by dt seconds at the animator's speed, takes at most one transition, and appends the events
    // crossed on the way when `collectEvents`.
    void Update(const Context& ctx, float dt, float animatorSpeed, bool collectEvents,
                std::vector<const AnimationEventSpec*>& events);

    bool InTransition() const { return next.state >= 0; }
    // Weight of the next state in the cross-fade, 0..1.
    float TransitionWeight() const;
    const StatePlayback& Current() const { return current; }
    const StatePlayback& Next() const { return next; }
    AnimatorStateInfo Info(const Context& ctx, const StatePlayback& sp) const;
    static float StateSpeed(const AnimatorStateSpec& st, const AnimatorParameterValues& params);

private:
    void Advance(const AnimatorStateSpec& st, StatePlayback& sp, double deltaNormalized, bool collectEvents,
                 std::vector<const AnimationEventSpec*>& events);
    const AnimatorTransitionSpec* Choose(const Context& ctx, const std::vector<AnimatorTransitionSpec>& list,
                                         const StatePlayback* timed, bool anyState) const;
    bool Ready(const Context& ctx, const AnimatorTransitionSpec& t, const StatePlayback* timed, bool anyState) const;
    void Begin(const Context& ctx, int state, float duration, float offset, TransitionInterruption interruption);
    void Enter(const Context& ctx, int state);
    void Exit(const Context& ctx, int state);

    StatePlayback current, next;
    float transitionElapsed = 0.0f;
    float transitionDuration = 0.0f;
    TransitionInterruption interruption = TransitionInterruption::None;
};

}  // namespace Engine
