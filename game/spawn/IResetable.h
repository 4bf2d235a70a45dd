#pragma once
// A component that can bring its part of a recycled object (a pooled pedestrian, the player after a respawn, a
// pooled effect) back to its initial state.
namespace App::Spawn {

class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void ResetStates() = 0;
};

}  // namespace App::Spawn
