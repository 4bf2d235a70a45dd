#pragma once
// Random events at an average rate, tested once per step.
namespace App {

class MathHelper {
public:
    MathHelper() = delete;
    // True on average hitPerMinute times a minute when called once per step of deltaTime seconds.
    static bool HitProbabilityPerMinute(float hitPerMinute, float deltaTime);
};

}  // namespace App
