#pragma once
// Frame times of the last few seconds for the debug overlay: rate, median and 99th percentile.
#include <vector>

namespace Engine {

class FrameStats {
public:
    explicit FrameStats(int capacity = 240);
    void Add(float seconds);  // non-positive or non-finite samples are ignored
    int SampleCount() const { return static_cast<int>(samples.size()); }
    float FramesPerSecond() const;  // from the mean of the kept samples; 0 without samples
    // Nearest-rank percentile (p in 0..100) of the kept samples, in seconds; 0 without samples.
    float Percentile(float p) const;
    void Clear();

private:
    std::vector<float> samples;
    int capacity;
    int next = 0;
};

}  // namespace Engine
