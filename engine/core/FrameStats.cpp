/*
 * Keeps a ring of the most recent positive, finite frame durations and works out the rate, mean,
 * maximum and percentiles from it when asked. Add fills the vector up to capacity, then overwrites
 * the oldest entry. Each query scans the samples afresh, so their stored order does not matter.
 */
#include "engine/core/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine {

// At least 1, because Add takes a remainder by capacity.
FrameStats::FrameStats(int capacity) : capacity(std::max(capacity, 1)) {
    samples.reserve(static_cast<size_t>(this->capacity));
}

void FrameStats::Add(float seconds) {
    // Written as a negation so that NaN is rejected too.
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) return;
    last = seconds;
    if (static_cast<int>(samples.size()) < capacity) {
        samples.push_back(seconds);
        return;
    }
    // next stays 0 while the vector fills, so the first overwrite hits the oldest sample.
    samples[static_cast<size_t>(next)] = seconds;
    next = (next + 1) % capacity;
}

float FrameStats::FramesPerSecond() const {
    if (samples.empty()) return 0.0f;
    const double total = std::accumulate(samples.begin(), samples.end(), 0.0);
    return total > 0.0 ? static_cast<float>(static_cast<double>(samples.size()) / total) : 0.0f;
}

float FrameStats::Mean() const {
    if (samples.empty()) return 0.0f;
    return static_cast<float>(std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size()));
}

float FrameStats::Max() const { return samples.empty() ? 0.0f : *std::max_element(samples.begin(), samples.end()); }

float FrameStats::Percentile(float p) const {
    if (samples.empty()) return 0.0f;
    std::vector<float> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    const float clamped = std::clamp(p, 0.0f, 100.0f);
    const auto n = static_cast<int>(sorted.size());
    // With 10 samples, p = 95 gives ceil(9.5) = 10, the largest; p = 0 gives rank 0, which is
    // raised to 1.
    int rank = static_cast<int>(std::ceil(clamped / 100.0f * static_cast<float>(n)));
    rank = std::clamp(rank, 1, n);
    return sorted[static_cast<size_t>(rank - 1)];
}

void FrameStats::Clear() {
    samples.clear();
    next = 0;
    last = 0.0f;
}

}  // namespace Engine
