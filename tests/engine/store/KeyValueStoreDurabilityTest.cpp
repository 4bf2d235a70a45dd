#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "StoreTempDir.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace {

using Engine::KeyValueStore;

constexpr int SlotsPerFrame = 40;
constexpr int FramesPerRound = 60;
constexpr int Rounds = 8;

std::string Slot(int i) { return "slot" + std::to_string(i); }
std::string Label(int frame) { return "frame " + std::to_string(frame) + "\n|done|"; }

// Runs frames forever, each one a full set of writes and a Commit, and reports every committed frame
// on the pipe. Never returns: it is killed.
[[noreturn]] void RunWriter(const std::string& path, int reportFd) {
    KeyValueStore store;
    if (!store.Open(path)) _exit(2);
    int frame = store.GetInt("frame", 0);
    for (;;) {
        ++frame;
        for (int i = 0; i < SlotsPerFrame; ++i) store.SetInt(Slot(i), frame);
        store.SetFloat("time", static_cast<float>(frame) * 0.02f);
        store.SetString("label", Label(frame));
        store.SetInt("frame", frame);
        store.Commit();
        if (write(reportFd, &frame, sizeof frame) != static_cast<ssize_t>(sizeof frame)) _exit(3);
    }
}

TEST(KeyValueStoreDurabilityTest, KilledWriterLosesAtMostTheFrameInProgress) {
    EngineTests::StoreTempDir dir;
    const std::string path = dir.File("store.sqlite");
    int lastReported = 0;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunWriter(path, fds[1]);
        }
        close(fds[1]);
        // Wait for a number of committed frames, then kill the writer wherever it happens to be.
        bool reportsArrived = true;
        for (int n = 0; n < FramesPerRound && reportsArrived; ++n)
            reportsArrived = read(fds[0], &lastReported, sizeof lastReported) == static_cast<ssize_t>(sizeof lastReported);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(fds[0]);
        ASSERT_TRUE(reportsArrived) << "writer stopped early, exit status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        Engine::LogCapture log;
        KeyValueStore store;
        ASSERT_TRUE(store.Open(path));
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
        EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));

        // The last frame seen may be newer than the last report, never older, and never mixed.
        const int frame = store.GetInt("frame", -1);
        EXPECT_GE(frame, lastReported);
        for (int i = 0; i < SlotsPerFrame; ++i) ASSERT_EQ(store.GetInt(Slot(i), -1), frame) << Slot(i);
        EXPECT_EQ(store.GetFloat("time", -1.0f), static_cast<float>(frame) * 0.02f);
        EXPECT_EQ(store.GetString("label"), Label(frame));
        lastReported = frame;
    }
}

}  // namespace
