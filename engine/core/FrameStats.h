#pragma once
// Durations of the last `capacity` frames (the debug overlay's frame times, the loop's measured work): rate,
// mean, maximum, median and any other percentile.
#include <vector>

namespace Engine {

class FrameStats {
public:
    explicit FrameStats(int capacity = 240);
    void Add(float seconds);  // non-positive or non-finite samples are ignored
    int SampleCount() const { return static_cast<int>(samples.size()); }
    float FramesPerSecond() const;  // from the mean of the kept samples; 0 without samples
    float Mean() const;             // seconds; 0 without samples
    float Max() const;              // seconds; 0 without samples
    float Last() const { return last; }  // the latest kept sample; 0 before any
    // Nearest-rank percentile (p in 0..100) of the kept samples, in seconds; 0 without samples.
    float Percentile(float p) const;
    void Clear();

private:
    std::vector<float> samples;
    int capacity;
    int next = 0;
    float last = 0.0f;
};

}  // namespace Engine
