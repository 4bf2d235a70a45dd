/*
 * Turns button and axis input into forces on the character's rigidbody while a flight is on. Run
 * starts a flight, Control stores the input and decides when the flight ends, and FixedUpdate
 * applies forces from the stored values; the last two do nothing unless running is set. Run and
 * Stop are a pair: the gravity, drag, animation, particles and sound that one changes are set back
 * by the other. liftUpTimer ties them together: while it runs, ground contact does not end the
 * flight and the body rises without input.
 */
#include "game/player/FlyController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/ComponentLookupExtensions.h"
#include "game/core/EnergyScript.h"
#include "game/core/ServiceLocator.h"
#include "game/core/Tags.h"
#include "game/gui/panels/PanelsManager.h"
#include "game/player/CharacterControl.h"
#include "game/player/PlayerAnimatorHandler.h"

namespace App::Player {

namespace {
constexpr float TakeOffDuration = 0.4f;
constexpr float FlatEpsilon = 1e-5f;

// A direction of length 1, or the zero vector when it is too short to have one.
Engine::Vec3 Direction(Engine::Vec3 v, bool flat) {
    // Dropping y comes before the length test: (0, -1, 0) becomes the zero vector and is returned
    // as such instead of being divided by its length of 0.
    if (flat) v.y = 0.0f;
    return Engine::Math::Magnitude(v) > FlatEpsilon ? Engine::Math::Normalized(v) : Engine::Vec3(0.0f);
}
}  // namespace

void FlyController::Awake() {
    _body.Reset(GetComponentSafe<Engine::Rigidbody>(*this));
    animatorHandler.Reset(GetComponentSafe<PlayerAnimatorHandler>(*this));
    characterControl.Reset(GetComponentSafe<CharacterControl>(*this));
    energy.Reset(GetComponentSafe<EnergyScript>(*this));
    panelsManager.Reset(ServiceLocator::Get<GUI::PanelsManager>(false));
    if (Engine::GameObject* cam = ServiceLocator::GetTaggedObject(Tags::MainCamera))
        cameraTransform.Reset(&cam->GetTransform());
    // Read once, before a flight changes it; Stop puts this value back.
    if (Engine::Rigidbody* body = _body.Get()) initialDrag = body->Drag();
}

float FlyController::EnergyFraction() {
    EnergyScript* e = energy.Get();
    // Without an EnergyScript the fraction is 0, below the 0.3 that Run asks for, so no flight
    // starts.
    return e ? e->GetCurrentEnergy() : 0.0f;
}

void FlyController::Run() {
    if (EnergyFraction() < TakeOffEnergy) return;
    running = true;
    smoothInput = Engine::Vec2(0.0f);
    if (PlayerAnimatorHandler* h = animatorHandler.Get()) {
        h->SetFlyX(0.0f);
        h->SetFlyZ(0.0f);
        h->SetFly(true);
    }
    if (Engine::Rigidbody* body = _body.Get()) {
        body->SetUseGravity(false);
        body->SetDrag(drag);
    }
    for (auto& p : particleSystems)
        if (Engine::ParticleSystem* ps = p.Get()) ps->Play();
    liftUpTimer.Run(TakeOffDuration);
    if (GUI::PanelsManager* panels = panelsManager.Get()) panels->ShowPanel(GUI::PanelType::Flying);
    if (Engine::AudioSource* a = flyAudioSource.Get()) {
        a->SetPitch(1.0f);
        a->Play();
    }
}

void FlyController::Stop() {
    // A call outside a flight must change nothing, or it would force gravity, drag and the stopped
    // animation on a character in another mode.
    if (!running) return;
    running = false;
    if (PlayerAnimatorHandler* h = animatorHandler.Get()) h->SetFly(false);
    if (Engine::Rigidbody* body = _body.Get()) {
        body->SetUseGravity(true);
        body->SetDrag(initialDrag);
    }
    // Cleared so that the next flight does not begin with old input; a leftover lift would end its
    // take-off in the first physics step.
    liftInput = horizontalInput = verticalInput = 0.0f;
    liftUpTimer.Stop();
    for (auto& p : particleSystems)
        if (Engine::ParticleSystem* ps = p.Get()) ps->Stop();
    // The game panel returns only if the flying panel is still the active one, so a panel opened
    // during the flight stays.
    if (GUI::PanelsManager* panels = panelsManager.Get(); panels && panels->CompareActivePanel(GUI::PanelType::Flying))
        panels->ShowPanel(GUI::PanelType::Game);
    if (Engine::AudioSource* a = flyAudioSource.Get()) a->Stop();
}

void FlyController::Control(bool flyPressedDown, bool upPressed, bool downPressed, float horizontal,
                            float vertical) {
    if (!running) return;
    PlayerAnimatorHandler* h = animatorHandler.Get();
    const bool inFlyState = h && h->FlyState().Running();
    bool landed = false;
    // Ground contact counts only once the take-off is over, as the character may still be touching
    // the ground it rises from. The raw check then has to confirm the grounded flag.
    if (!liftUpTimer.Running()) {
        if (const CharacterControl* control = characterControl.Get(); control && control->m_IsGrounded) {
            Engine::RaycastHit ground;
            landed = control->IsGroundedRaw(ground);
        }
    }
    // A press counts only once the fly animation state runs, so one made during the transition
    // into it is ignored.
    if (EnergyFraction() < LandEnergy || (flyPressedDown && inFlyState) || landed) {
        Stop();
        return;
    }
    // Up wins when both buttons are held.
    liftInput = upPressed ? 1.0f : (downPressed ? -1.0f : 0.0f);
    horizontalInput = horizontal;
    verticalInput = vertical;
    const float dt = GetWorld().GetTime().DeltaTime();
    // The animation input changes by at most 2 a second, so 0 to 1 takes half a second; the forces
    // use the unsmoothed axes.
    smoothInput.x = Engine::Math::MoveTowards(smoothInput.x, horizontal, 2.0f * dt);
    smoothInput.y = Engine::Math::MoveTowards(smoothInput.y, vertical, 2.0f * dt);
    if (h) {
        h->SetFlyX(smoothInput.x);
        h->SetFlyZ(smoothInput.y);
    }
    if (Engine::AudioSource* a = flyAudioSource.Get()) {
        const bool busy = std::fabs(horizontal) > 0.2f || std::fabs(vertical) > 0.2f || upPressed ||
                          liftUpTimer.InProgress();
        // The pitch climbs from 1 to 2 in 0.5 s and falls back more slowly, in about 0.67 s.
        a->SetPitch(busy ? Engine::Math::MoveTowards(a->Pitch(), 2.0f, 2.0f * dt)
                         : Engine::Math::MoveTowards(a->Pitch(), 1.0f, 1.5f * dt));
    }
}

void FlyController::FixedUpdate() {
    if (!running) return;
    const float step = GetWorld().GetTime().FixedDeltaTime();
    // Charged before the early returns below, so hovering without input costs energy too.
    if (EnergyScript* e = energy.Get()) e->ConsumeFlyEnergy(step);
    // Lift input cuts the automatic take-off short: pressing down 0.1 s into it already gives a
    // downward force in this step.
    if (liftUpTimer.Running() && (liftUpTimer.Done() || liftInput != 0.0f)) liftUpTimer.Stop();
    const bool takingOff = liftUpTimer.Running();
    // Without input no force is added and the body is not turned.
    if (horizontalInput == 0.0f && verticalInput == 0.0f && liftInput == 0.0f && !takingOff) return;
    Engine::Rigidbody* body = _body.Get();
    if (!body) return;

    Engine::Vec3 camForward(0.0f, 0.0f, 1.0f), camRight(1.0f, 0.0f, 0.0f);
    if (Engine::Transform* cam = cameraTransform.Get()) {
        camForward = cam->Forward();
        camRight = cam->Right();
    }
    const Engine::Vec3 f = Direction(camForward, false);
    const Engine::Vec3 ff = Direction(camForward, true);
    const Engine::Vec3 rf = Direction(camRight, true);
    const float lift = takingOff ? 1.0f : liftInput;
    // Flying forward follows the camera's pitch; backing up stays level.
    const Engine::Vec3 along = verticalInput >= 0.0f ? f : ff;
    // With the default values, full forward gives 200 along the view, a lift of 1 gives 100 up and
    // a lift of -1 gives 200 down. Take-off counts as a lift of 1.
    const Engine::Vec3 force = (along * verticalInput + rf * horizontalInput) * horizontalForce +
                               Engine::Math::Up * lift * (lift > 0.0f ? upForce : downForce);
    body->AddForce(force);
    // A camera looking straight up or down has no horizontal view to turn to.
    if (Engine::Math::Magnitude(ff) > 0.0f) {
        const Engine::Quat target = Engine::Math::LookRotation(ff);
        body->MoveRotation(Engine::Math::RotateTowards(body->Rotation(), target, movingTurnSpeed));
    }
}

}  // namespace App::Player
