/*
 * Runs one layer's state machine. Update moves the clocks of the current state and of the one
 * being faded in, completes a finished fade, and only then looks for one transition to hand to
 * Begin. Play and CrossFade force a change from outside along the same Enter and Exit steps, whose
 * parameter writes go into the shared values that conditions read. Reset has to come first, since
 * Update does nothing while there is no current state.
 */
#include "engine/anim/AnimatorLayerPlayback.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Bounds the work of one huge update (a long hitch on a short looping clip).
constexpr long MaxEventRepeatsPerUpdate = 8;
}  // namespace

// The parameter values must already be reset for this controller, because entering the default
// state writes into them.
void AnimatorLayerPlayback::Reset(const Context& ctx) {
    current = StatePlayback{};
    next = StatePlayback{};
    transitionElapsed = transitionDuration = 0.0f;
    current.state = ctx.layer.defaultState;
    Enter(ctx, current.state);
}

// A negative product becomes 0, so a speed parameter can stop a state but never run it backwards.
float AnimatorLayerPlayback::StateSpeed(const AnimatorStateSpec& st, const AnimatorParameterValues& params) {
    float s = st.speed;
    if (st.speedParameter >= 0) s *= params.Number(st.speedParameter);
    return s > 0.0f ? s : 0.0f;
}

// With 0.05 s elapsed of a 0.2 s fade the weight is 0.25.
float AnimatorLayerPlayback::TransitionWeight() const {
    if (!InTransition()) return 0.0f;
    if (transitionDuration <= 0.0f) return 1.0f;
    return std::clamp(transitionElapsed / transitionDuration, 0.0f, 1.0f);
}

AnimatorStateInfo AnimatorLayerPlayback::Info(const Context& ctx, const StatePlayback& sp) const {
    AnimatorStateInfo info;
    if (sp.state < 0) return info;
    const AnimatorStateSpec& st = ctx.layer.states[sp.state];
    info.fullPathHash = st.fullHash;
    info.shortNameHash = st.shortHash;
    info.normalizedTime = static_cast<float>(sp.time);
    info.length = st.length;
    info.loop = st.loop;
    info.speed = StateSpeed(st, ctx.params);
    return info;
}

void AnimatorLayerPlayback::Enter(const Context& ctx, int state) {
    for (const auto& w : ctx.layer.states[state].onEnter) ctx.params.Apply(w, ctx.controller);
}
void AnimatorLayerPlayback::Exit(const Context& ctx, int state) {
    if (state < 0) return;
    for (const auto& w : ctx.layer.states[state].onExit) ctx.params.Apply(w, ctx.controller);
}

// Any running fade is cancelled first, even when the call then keeps the current state and its
// time. With a time of 0 or more, replaying the current state restarts it and runs both its exit
// and enter writes.
void AnimatorLayerPlayback::Play(const Context& ctx, int state, float normalizedTime) {
    if (state < 0) return;
    if (next.state >= 0) Exit(ctx, next.state);
    next = StatePlayback{};
    if (state == current.state && normalizedTime < 0.0f) return;
    Exit(ctx, current.state);
    current = StatePlayback{};
    current.state = state;
    current.time = current.prevTime = normalizedTime > 0.0f ? normalizedTime : 0.0f;
    Enter(ctx, state);
}

void AnimatorLayerPlayback::CrossFade(const Context& ctx, int state, float duration, float normalizedTime) {
    if (state < 0) return;
    if (next.state == state) return;
    if (duration <= 0.0f) {
        Play(ctx, state, normalizedTime);
        return;
    }
    if (!InTransition() && state == current.state && normalizedTime < 0.0f) return;
    // A cross-fade started during another one takes over from the state that was being faded into.
    if (InTransition()) interruption = TransitionInterruption::Destination;
    // A negative time starts the state at 0. Passing None means no transition can cut into this
    // fade; only Play or another CrossFade can.
    Begin(ctx, state, duration, normalizedTime > 0.0f ? normalizedTime : 0.0f, TransitionInterruption::None);
}

// Starts a fade, or switches at once when the duration is 0. If a fade is already running, one of
// its two states has to be dropped first, because only two can be held.
void AnimatorLayerPlayback::Begin(const Context& ctx, int state, float duration, float offset,
                                  TransitionInterruption newInterruption) {
    if (InTransition()) {
        // Destination promotes the state being faded into and fades from there. Otherwise that
        // state is exited and the new fade starts from the old current state.
        if (interruption == TransitionInterruption::Destination) {
            Exit(ctx, current.state);
            current = next;
        } else {
            Exit(ctx, next.state);
        }
        next = StatePlayback{};
    }
    StatePlayback sp;
    sp.state = state;
    sp.time = sp.prevTime = offset;
    if (duration <= 0.0f) {
        Exit(ctx, current.state);
        current = sp;
        Enter(ctx, state);
        return;
    }
    next = sp;
    transitionElapsed = 0.0f;
    transitionDuration = duration;
    interruption = newInterruption;
    // Enter writes happen when the fade starts, while the source's exit writes wait until it is
    // left for good, usually in Update when the fade ends.
    Enter(ctx, state);
}

// Moves one clock by a normalised delta and collects the events it passes. The collected pointers
// refer into the state's own event list, so the controller must outlive them.
void AnimatorLayerPlayback::Advance(const AnimatorStateSpec& st, StatePlayback& sp, double delta, bool collectEvents,
                                    std::vector<const AnimationEventSpec*>& events) {
    double from = sp.time, to = sp.time + delta;
    if (collectEvents) {
        for (const auto& ev : st.events) {
            double e = ev.time;
            long count = 0;
            // Example: from 0.25 to 2.5 with an event at 0.5 gives hi = 2 and lo = 0, so it fires
            // three times, at 0.5, 1.5 and 2.5. The open lower end keeps an event that fell
            // exactly on the last update's end from firing twice.
            if (st.loop) {
                // Occurrences at e + k (k >= 0) inside (from, to], or [from, to] right after entering.
                long hi = static_cast<long>(std::floor(to - e));
                long lo = sp.entered ? std::max(0L, static_cast<long>(std::ceil(from - e)))
                                     : std::max(-1L, static_cast<long>(std::floor(from - e))) + 1;
                count = hi >= lo ? hi - lo + 1 : 0;
            } else {
                count = ((sp.entered ? from <= e : from < e) && e <= to) ? 1 : 0;
            }
            for (long i = 0; i < std::min(count, MaxEventRepeatsPerUpdate); ++i) events.push_back(&ev);
        }
    }
    sp.prevTime = from;
    sp.time = to;
    sp.entered = false;
}

bool AnimatorLayerPlayback::Ready(const Context& ctx, const AnimatorTransitionSpec& t, const StatePlayback* timed,
                                  bool anyState) const {
    // Without this, an any-state transition whose conditions stay true would restart its own
    // destination on every update.
    if (anyState && !t.canTransitionToSelf && (t.destination == current.state || t.destination == next.state))
        return false;
    if (!anyState && timed && t.destination == timed->state && !t.canTransitionToSelf && !t.hasExitTime) {
        // A conditional self-transition without exit time would restart the state every frame.
        return false;
    }
    for (const auto& c : t.conditions)
        if (!ctx.params.Test(c)) return false;
    if (t.hasExitTime && timed) {
        const AnimatorStateSpec& st = ctx.layer.states[timed->state];
        // Compares whole cycles past the exit time before and after the last step. With exit time
        // 0.75, going from 1.5 to 2.0 gives floors 0 and 1, a crossing; going on to 2.5 gives 1
        // and 1, none. If the conditions fail on the crossing update, the transition waits for the
        // next cycle.
        if (st.loop && t.exitTime < 1.0f) {
            double e = t.exitTime;
            if (!(std::floor(timed->time - e) > std::floor(timed->prevTime - e))) return false;
        } else if (timed->time < t.exitTime) {
            return false;
        }
    }
    return true;
}

// List order is priority: the first ready transition wins.
const AnimatorTransitionSpec* AnimatorLayerPlayback::Choose(const Context& ctx,
                                                            const std::vector<AnimatorTransitionSpec>& list,
                                                            const StatePlayback* timed, bool anyState) const {
    for (const auto& t : list)
        if (Ready(ctx, t, timed, anyState)) return &t;
    return nullptr;
}

void AnimatorLayerPlayback::Update(const Context& ctx, float dt, float animatorSpeed, bool collectEvents,
                                   std::vector<const AnimationEventSpec*>& events) {
    if (current.state < 0) return;
    if (dt < 0.0f) dt = 0.0f;
    const auto& states = ctx.layer.states;
    auto step = [&](StatePlayback& sp) {
        const AnimatorStateSpec& st = states[sp.state];
        // Seconds become cycles here: 0.5 s at speed 2 on a state of length 4 adds 0.25. The
        // reader guarantees a length above 0.
        Advance(st, sp, static_cast<double>(dt) * StateSpeed(st, ctx.params) * animatorSpeed / st.length,
                collectEvents, events);
    };
    step(current);
    if (InTransition()) {
        step(next);
        // Fade time scales with the animator's speed but not with either state's own speed.
        transitionElapsed += dt * animatorSpeed;
        if (transitionElapsed >= transitionDuration) {
            Exit(ctx, current.state);
            current = next;
            next = StatePlayback{};
        }
    }

    const AnimatorTransitionSpec* chosen = nullptr;
    // Checked after the fade has been completed, so a new transition can start in the same update.
    // Any-state transitions go before the state's own.
    if (!InTransition()) {
        chosen = Choose(ctx, ctx.layer.anyState, &current, true);
        if (!chosen) chosen = Choose(ctx, states[current.state].transitions, &current, false);
    } else if (interruption == TransitionInterruption::Source) {
        chosen = Choose(ctx, ctx.layer.anyState, &current, true);
        if (!chosen) chosen = Choose(ctx, states[current.state].transitions, &current, false);
        // The running fade already leads there, so starting over would only reset its progress.
        if (chosen && chosen->destination == next.state) chosen = nullptr;
    } else if (interruption == TransitionInterruption::Destination) {
        chosen = Choose(ctx, ctx.layer.anyState, &next, true);
        if (!chosen) chosen = Choose(ctx, states[next.state].transitions, &next, false);
    }
    if (!chosen) return;
    // Triggers are used up only by the transition that is taken. Clearing them before Begin lets
    // an enter write set the same trigger again.
    for (const auto& c : chosen->conditions)
        if (c.mode == AnimatorConditionMode::Trigger) ctx.params.values[c.parameter].number = 0.0f;
    Begin(ctx, chosen->destination, chosen->duration, chosen->offset, chosen->interruption);
}

}  // namespace Engine
