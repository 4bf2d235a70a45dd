#pragma once
// A street vehicle whose rider can follow the player (the bicycle and gyroboard riders).
namespace App::Vehicles {

class IFollowingVehicle {
public:
    virtual ~IFollowingVehicle() = default;
    virtual bool FollowingPlayer() const = 0;
    virtual void SetFollowingPlayer(bool followingPlayer) = 0;
};

}  // namespace App::Vehicles
