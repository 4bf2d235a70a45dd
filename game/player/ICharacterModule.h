#pragma once
// What the modes handler and the player controller ask of an action controller (fighting, shooting, throwing,
// climbing, the rope, flight): start it, whether it runs, stop it.
namespace App::Player {

class ICharacterModule {
public:
    virtual ~ICharacterModule() = default;
    virtual void Run() = 0;
    virtual bool Running() const = 0;
    virtual void Stop() = 0;
};

}  // namespace App::Player
