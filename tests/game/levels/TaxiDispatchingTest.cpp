/*
 * Checks the taxi job's reward and time limit by distance: the rewards fit a fifth of the metres,
 * rounded up (101 m gives 20.2, so 21), and the times are multiples of 30 s.
 */
#include <gtest/gtest.h>

#include "game/levels/TaxiDispatching.h"

using App::Missions::TaxiDispatching;

TEST(TaxiDispatching, TheRewardAndTheTimeGrowWithTheDistanceFromThePickUpToTheDestination) {
    struct Case {
        float distance;
        int reward;
        float seconds;
    } cases[] = {{1000.0f, 200, 270.0f}, {500.0f, 100, 150.0f}, {480.0f, 96, 150.0f}, {101.0f, 21, 60.0f},
                 {126.0f, 26, 90.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(TaxiDispatching::RewardFor(c.distance), c.reward);
        EXPECT_FLOAT_EQ(TaxiDispatching::TimeFor(c.distance), c.seconds);
    }
}
