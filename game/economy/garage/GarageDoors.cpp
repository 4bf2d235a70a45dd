/*
 * Slides a door between two points as a small state machine. StartOpening and Close only set the
 * state; Update then moves the door a little each frame through Step and sets the end state on
 * arrival. SyncAnimator comes last, because it decides from the position the frame has ended on.
 * Awake records both ends and must run before the first Update.
 */
#include "game/economy/garage/GarageDoors.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace App::Garage {

namespace {
// Compared with a squared distance, so two points count as equal when they are less than 1e-5
// apart.
constexpr float AtEndSquared = 1e-10f;

bool At(const Engine::Vec3& a, const Engine::Vec3& b) { return glm::dot(a - b, a - b) < AtEndSquared; }
}  // namespace

const char* GarageDoorsStateName(GarageDoorsState state) {
    switch (state) {
        case GarageDoorsState::Opening: return "Opening";
        case GarageDoorsState::Closing: return "Closing";
        case GarageDoorsState::Opened: return "Opened";
        case GarageDoorsState::Closed: return "Closed";
    }
    // Reached only by a value outside the four states, such as one cast from a number.
    return "Unknown";
}

void GarageDoors::Awake() {
    closedPosition = GetTransform().Position();
    // Without a marker both ends are the same point, so the door changes state without moving.
    openedPosition = openedPostionTransform ? openedPostionTransform->Position() : closedPosition;
    if (!audio) audio.Reset(GetComponent<Engine::AudioSource>());
}

void GarageDoors::Open() {
    StartOpening();
}

void GarageDoors::StartOpening() {
    // Raised before the state changes: a handler still reads Closed, and a state it sets is
    // overwritten by the next line.
    if (state == GarageDoorsState::Closed) OnStartOpening.Invoke();
    state = GarageDoorsState::Opening;
}

void GarageDoors::Close() { state = GarageDoorsState::Closing; }

bool GarageDoors::Step(const Engine::Vec3& target, int open) {
    Engine::Animator* animator = a.Get();
    if (animator && animator->GetBool("PlayingAnim")) return false;
    if (animator) {
        if (Engine::AudioSource* sound = audio.Get(); sound && !sound->IsPlaying()) sound->Play();
        // SyncAnimator switches the animator off at either end, so it has to be switched on again
        // when the door sets out.
        if (!animator->IsEnabled()) animator->SetEnabled(true);
        animator->SetInteger("Open", open);
    } else if (Engine::AudioSource* sound = audio.Get(); sound && !sound->IsPlaying()) {
        // Without a clip the sound still marks the motion.
        sound->Play();
    }
    Engine::Transform& t = GetTransform();
    const Engine::Vec3 from = t.Position();
    const Engine::Vec3 to = target - from;
    const float left = glm::length(to);
    const float step = speed * GetWorld().GetTime().DeltaTime();
    // The last step lands exactly on the target, which avoids overshooting and lets At succeed. It
    // also covers a distance of 0, which would otherwise divide by zero. With 0.5 left and a step
    // of 0.02, the door covers 0.02 / 0.5 = 0.04 of the way.
    t.SetPosition(left <= step ? target : from + to * (step / left));
    return true;
}

void GarageDoors::SyncAnimator() {
    Engine::Animator* animator = a.Get();
    if (!animator) return;
    const Engine::Vec3 p = GetTransform().Position();
    const bool between = !At(p, closedPosition) && !At(p, openedPosition);
    // A playing clip keeps the animator on even at an end, so that the clip can finish.
    const bool wanted = between || animator->GetBool("PlayingAnim");
    if (animator->IsEnabled() != wanted) animator->SetEnabled(wanted);
}

void GarageDoors::Update() {
    if (state == GarageDoorsState::Closing) {
        if (!At(GetTransform().Position(), closedPosition)) {
            // A waiting frame leaves before SyncAnimator, so the animator stays as it is.
            if (!Step(closedPosition, 0)) return;
        }
        // Tested again after the step, so Closed and OnClosed come in the frame the door arrives.
        // Opening tests before its step and so reaches Opened one update after arrival.
        if (At(GetTransform().Position(), closedPosition)) {
            state = GarageDoorsState::Closed;
            // Only a door without an animator has its sound stopped here; with one, the sound is
            // left to play on.
            if (Engine::AudioSource* sound = audio.Get(); sound && !a) sound->Stop();
            OnClosed.Invoke();
        }
    } else if (state == GarageDoorsState::Opening) {
        if (At(GetTransform().Position(), openedPosition)) {
            state = GarageDoorsState::Opened;
            if (Engine::AudioSource* sound = audio.Get(); sound && !a) sound->Stop();
        } else if (!Step(openedPosition, 1)) {
            return;
        }
    }
    SyncAnimator();
}

}  // namespace App::Garage
