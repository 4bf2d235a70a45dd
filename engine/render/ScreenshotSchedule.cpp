/*
 * Turns the command line into at most one pending window capture and takes it on the first
 * rendered frame whose elapsed time has reached the requested moment.
 */
#include "engine/render/ScreenshotSchedule.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/Window.h"

namespace Engine {

void ScreenshotSchedule::ParseArguments(const std::vector<std::string>& args) {
    std::string file;
    float when = 0.0f;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--screenshot") {
            // A following option counts as a missing name: in `--screenshot --at 2` the file would
            // otherwise become `--at`.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                Log::Error("Screenshot: --screenshot needs a file name");
                return;
            }
            file = args[++i];
        } else if (args[i] == "--at") {
            char* end = nullptr;
            const char* text = i + 1 < args.size() ? args[i + 1].c_str() : "";
            const float v = std::strtof(text, &end);
            // The number must use up the whole text, so `2.5s` fails at the `s`. A missing value
            // arrives as an empty string and fails because strtof does not advance.
            if (end == text || *end != '\0' || !std::isfinite(v) || v < 0.0f) {
                Log::Error(std::string("Screenshot: --at needs a number of seconds, got '") + text + "'");
                return;
            }
            when = v;
            ++i;
        }
    }
    if (!file.empty()) Schedule(file, when);
}

void ScreenshotSchedule::Schedule(const std::string& file, float atSeconds) {
    path = file;
    at = atSeconds;
    // Scheduling again re-arms the capture, even after an earlier one was taken.
    taken = false;
}

bool ScreenshotSchedule::AfterRender(Window& window, float elapsedSeconds) {
    if (!IsPending() || elapsedSeconds < at) return false;
    taken = true;  // once, even when writing fails: a retry every frame would only repeat the error
    return window.SaveScreenshot(path);
}

}  // namespace Engine
