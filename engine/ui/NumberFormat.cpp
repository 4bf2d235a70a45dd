/*
 * Builds the digits from an unsigned magnitude and puts the sign in front afterwards, so neither
 * grouping nor zero padding has to deal with a minus.
 */
#include "engine/ui/NumberFormat.h"

#include <cmath>

namespace Engine {

namespace {
std::string Grouped(uint64_t magnitude) {
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    // Length of the first group, one to three digits: 1234567 has lead 1, so commas go before
    // indexes 1 and 4.
    const size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i >= lead && (i - lead) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}
}  // namespace

std::string FormatN0(int64_t value) {
    // The magnitude through unsigned arithmetic, so the most negative value does not overflow.
    const uint64_t magnitude = value < 0 ? uint64_t(0) - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return (value < 0 ? "-" : "") + Grouped(magnitude);
}

std::string FormatN0(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
    const double rounded = std::round(value);
    // Converting a double beyond the int64_t range is undefined, so values from 9.2e18, just under
    // the limit, become the extreme integer.
    if (rounded >= 9.2e18 || rounded <= -9.2e18) return FormatN0(static_cast<int64_t>(value < 0 ? INT64_MIN : INT64_MAX));
    return FormatN0(static_cast<int64_t>(rounded));
}

std::string FormatD2(int value) {
    // Widened first, as the lowest int has no positive counterpart in 32 bits.
    const int64_t v = value;
    const uint64_t magnitude = v < 0 ? static_cast<uint64_t>(-v) : static_cast<uint64_t>(v);
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return (v < 0 ? "-" : "") + digits;
}

}  // namespace Engine
