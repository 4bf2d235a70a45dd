#pragma once
// Kinds of harm passed to Health.ApplyDamage; 0 means untyped (flamethrower, water cannon, instant kills).
namespace App {

struct DamageTypes {
    static constexpr int Punch = 1;
    static constexpr int Shot = 2;
    static constexpr int HitByVehicle = 3;
    static constexpr int Laser = 4;
    static constexpr int Burn = 5;
};

}  // namespace App
