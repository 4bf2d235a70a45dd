#pragma once
// A garage's sliding door. It glides between where it stands at creation (closed) and the designer's marker
// (opened) at `speed` metres a second, playing its sound while it moves. An optional animator plays the door's
// clip: while its "PlayingAnim" flag is up the door waits, and the animator runs only while the door is between
// its two ends or a clip plays. OnStartOpening is raised only on the way out of Closed; OnClosed when the closed
// end is reached.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/economy/garage/GarageDoorsState.h"

namespace Engine {
class Animator;
class AudioSource;
class Transform;
}  // namespace Engine

namespace App::Garage {

class GarageDoors : public Engine::Behaviour {
public:
    using OnClosedEvent = Engine::Event<>;
    using OnStartOpeningEvent = Engine::Event<>;

    float speed = 1.0f;
    Engine::Ref<Engine::Transform> openedPostionTransform;
    Engine::Vec3 openedPosition{0.0f};
    Engine::Vec3 closedPosition{0.0f};
    Engine::Ref<Engine::Animator> a;
    Engine::Ref<Engine::AudioSource> audio;

    OnClosedEvent OnClosed;
    OnStartOpeningEvent OnStartOpening;

    GarageDoorsState State() const { return state; }
    void SetState(GarageDoorsState value) { state = value; }

    void Open();
    void Close();
    // From Closed: OnStartOpening, then Opening; otherwise only Opening.
    void StartOpening();

    void Awake() override;
    void Update() override;

private:
    // False when the door's clip is playing and the frame must wait.
    bool Step(const Engine::Vec3& target, int open);
    void SyncAnimator();

    GarageDoorsState state = GarageDoorsState::Closed;
};

}  // namespace App::Garage
