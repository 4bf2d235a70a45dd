#pragma once
// Number texts as the interface shows them: "N0" (grouped thousands, no decimals) and "D2" (at least two digits).
#include <cstdint>
#include <string>

namespace Engine {

// 1234567 -> "1,234,567"; -1500 -> "-1,500".
std::string FormatN0(int64_t value);
// Rounded half away from zero first: 1499.5 -> "1,500".
std::string FormatN0(double value);
// 7 -> "07", 123 -> "123", -7 -> "-07".
std::string FormatD2(int value);

}  // namespace Engine
