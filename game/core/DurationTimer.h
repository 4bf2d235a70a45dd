#pragma once
// One-shot timer on the scaled frame clock or the physics clock of the current world.
namespace App {

class DurationTimer {
public:
    explicit DurationTimer(bool useFixedTime = false) : useFixedTime(useFixedTime) {}

    void Run(float duration);
    bool Done() const;
    bool InProgress() const;
    bool Running() const { return doneAt >= 0.0f; }
    void Stop() { doneAt = -1.0f; }
    float GetProgress() const;
    // Looks as if a run of fakeDuration ended just now (on the frame clock, whatever the timer's clock).
    void FakeDone(float fakeDuration);

    bool UsesFixedTime() const { return useFixedTime; }
    float DoneAt() const { return doneAt; }
    float StartedAt() const { return startedAt; }
    float Duration() const { return duration; }

private:
    float Now() const;

    bool useFixedTime = false;
    float doneAt = -1.0f;
    float startedAt = 0.0f;
    float duration = 0.0f;
};

}  // namespace App
