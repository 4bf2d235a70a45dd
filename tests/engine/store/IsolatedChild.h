#pragma once
// Runs part of a test in a forked child, where the machine faults it stages (a lowered limit, a small or
// read-only disk of its own) cannot touch the rest of the test run. The child checks with the usual
// EXPECT macros, whose failures it prints itself, and reports through its exit status.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <string>

namespace EngineTests {

struct ChildOutcome {
    bool passed = false;
    bool skipped = false;
    std::string skipReason;
};

namespace ChildDetail {
inline int skipPipe = -1;
constexpr int SkipStatus = 77;
}  // namespace ChildDetail

// From inside the child: this machine cannot stage the fault; the test is skipped with `reason`.
[[noreturn]] inline void SkipChild(const std::string& reason) {
    if (ChildDetail::skipPipe >= 0 && write(ChildDetail::skipPipe, reason.data(), reason.size()) < 0) _exit(1);
    std::fflush(stdout);
    _exit(ChildDetail::SkipStatus);
}

inline ChildOutcome RunInChild(const std::function<void()>& body) {
    ChildOutcome outcome;
    int fds[2];
    if (pipe(fds) != 0) return outcome;
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t child = fork();
    if (child < 0) return outcome;
    if (child == 0) {
        close(fds[0]);
        ChildDetail::skipPipe = fds[1];
        body();
        std::fflush(stdout);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    close(fds[1]);
    char buffer[512];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) outcome.skipReason.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    outcome.skipped = WIFEXITED(status) && WEXITSTATUS(status) == ChildDetail::SkipStatus;
    outcome.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return outcome;
}

// From inside the child: a fresh tmpfs of `bytes` at `dir`, seen by this process alone. As root that is a
// mount namespace; as any other user a user namespace too, where the kernel allows them. Skips the test
// when neither works.
inline void MountSmallDisk(const std::string& dir, size_t bytes) {
    auto writeFile = [](const char* file, const std::string& text) {
        int fd = open(file, O_WRONLY);
        if (fd < 0) return false;
        bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        close(fd);
        return ok;
    };
    if (geteuid() == 0) {
        if (unshare(CLONE_NEWNS) != 0) SkipChild(std::string("no mount namespace for a small disk: ") + std::strerror(errno));
    } else {
        const std::string uid = std::to_string(getuid()), gid = std::to_string(getgid());
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            SkipChild(std::string("no user namespace to mount a small disk in (needs root or unprivileged user "
                                  "namespaces): ") + std::strerror(errno));
        if (!writeFile("/proc/self/setgroups", "deny") || !writeFile("/proc/self/uid_map", "0 " + uid + " 1") ||
            !writeFile("/proc/self/gid_map", "0 " + gid + " 1"))
            SkipChild("cannot map the user into its namespace to mount a small disk");
    }
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        SkipChild(std::string("cannot make the mounts private: ") + std::strerror(errno));
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) != 0)
        SkipChild(std::string("cannot mount a small tmpfs: ") + std::strerror(errno));
}

// Remounts the small disk read-only (or writable again).
inline bool SetSmallDiskReadOnly(const std::string& dir, bool readOnly) {
    return mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | (readOnly ? MS_RDONLY : 0), nullptr) == 0;
}

// Fills what is left of the disk under `file`; true when the disk is full.
inline bool FillDisk(const std::string& file) {
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    char block[4096] = {};
    while (write(fd, block, sizeof block) > 0) {}
    const bool full = errno == ENOSPC;
    // The last partial block too, so not one byte is left.
    while (write(fd, block, 1) > 0) {}
    close(fd);
    return full;
}

}  // namespace EngineTests
