#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Keep test output readable; tests that care capture the log themselves.
    if (!std::getenv("GAME_TEST_LOG")) Engine::Log::SetEchoToStderr(false);
    return RUN_ALL_TESTS();
}
