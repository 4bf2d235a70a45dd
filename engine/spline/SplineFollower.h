#pragma once
// Moves its object along a SplinePath at a constant speed (units per second of scaled time), optionally
// turning it along the path. Without `loop` it stops at the end (OnEnd fires once); with it, it goes round again.
// Disabling the behaviour pauses it where it is.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {

class SplinePath;

class SplineFollower : public Behaviour {
public:
    Ref<SplinePath> path;
    float speed = 5.0f;
    bool loop = true;
    bool orientToPath = true;
    // Degrees about the world's up added to the path's heading when turning along it (positive turns to the
    // right, as a positive yaw does): 90 carries the object round its path sideways, facing right of its way.
    float headingOffset = 0.0f;
    bool inPhysicsStep = false;  // move in FixedUpdate (bodies that physics also touches)
    float distance = 0.0f;       // travelled; also the designer's start offset

    Event<> OnEnd;

    void SetPath(SplinePath* value);
    bool Finished() const { return finished; }
    // Puts the follower at a distance along the path at once.
    void Warp(float newDistance);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Advance(float dt);
    void Apply();
    bool finished = false;
};

}  // namespace Engine
