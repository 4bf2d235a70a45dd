#pragma once
// The clocks. Frame time is scaled by the time scale; physics advances in fixed steps of scaled time.
// Inside a physics-step callback Now() and DeltaTime() read the physics clock and the step length.
// A time scale of 0 keeps frames running with zero delta and no physics steps; the scale outlives scene loads.
namespace Engine {

class Time {
public:
    float Now() const { return inFixedStep ? fixedTime : time; }
    float DeltaTime() const { return inFixedStep ? fixedDeltaTime : deltaTime; }
    float FrameTime() const { return time; }
    float FrameDeltaTime() const { return deltaTime; }
    float FixedTime() const { return fixedTime; }
    float FixedDeltaTime() const { return fixedDeltaTime; }
    void SetFixedDeltaTime(float value) { fixedDeltaTime = value > 0.0001f ? value : 0.0001f; }
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value) { timeScale = value < 0.0f ? 0.0f : value; }
    float UnscaledTime() const { return unscaledTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    double RealtimeSinceStartup() const { return realtime; }
    int FrameCount() const { return frameCount; }
    bool InFixedStep() const { return inFixedStep; }
    // Longest scaled frame delta taken in one frame, and most physics steps run in one frame; time beyond is dropped.
    float MaximumDeltaTime() const { return maximumDeltaTime; }
    void SetMaximumDeltaTime(float value) { maximumDeltaTime = value; }
    int MaxStepsPerFrame() const { return maxStepsPerFrame; }
    void SetMaxStepsPerFrame(int value) { maxStepsPerFrame = value < 1 ? 1 : value; }
    int StepsThisFrame() const { return stepsThisFrame; }

private:
    friend class World;
    float time = 0.0f;
    float deltaTime = 0.0f;
    float fixedTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float unscaledTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double realtime = 0.0;
    double accumulator = 0.0;
    float maximumDeltaTime = 0.3333333f;
    int maxStepsPerFrame = 8;
    int stepsThisFrame = 0;
    int frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace Engine
