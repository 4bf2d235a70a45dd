/*
 * Compares FormatN0 and FormatD2 with tables of expected strings, streaming the input so that a
 * failure names its row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/ui/NumberFormat.h"

using namespace Engine;

// The minimum is in the table because its magnitude does not fit in int64_t, so simply negating it
// would overflow.
TEST(NumberFormat, N0GroupsThousands) {
    const struct {
        int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {1500, "1,500"},
        {-1500, "-1,500"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {-999999, "-999,999"},
        {std::numeric_limits<int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatN0(c.value), c.text) << c.value;
}

// 0.5 must give 1, where rounding half to even would give 0, and 1499.5 must round before it is
// grouped.
TEST(NumberFormat, N0RoundsFractionsHalfAwayFromZero) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.4, "0"}, {0.5, "1"}, {-0.5, "-1"}, {1499.5, "1,500"}, {999.49, "999"}, {12345.678, "12,346"}};
    for (const auto& c : cases) EXPECT_EQ(FormatN0(c.value), c.text) << c.value;
}

// The sign does not count as a digit: -7 becomes "-07".
TEST(NumberFormat, D2PadsToTwoDigits) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{0, "00"}, {7, "07"}, {10, "10"}, {59, "59"}, {123, "123"}, {-7, "-07"},
                 {std::numeric_limits<int>::min(), "-2147483648"}};
    for (const auto& c : cases) EXPECT_EQ(FormatD2(c.value), c.text) << c.value;
}
