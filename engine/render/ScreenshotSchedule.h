#pragma once
// `--screenshot FILE --at SECONDS`: capture the window once when the game clock reaches the moment. The app
// parses its arguments into this and calls AfterRender between drawing and the buffer swap of every frame.
#include <string>
#include <vector>

namespace Engine {

class Window;

class ScreenshotSchedule {
public:
    // Picks "--screenshot FILE" and "--at SECONDS" (default 0) out of the arguments; a bad or missing value is
    // one log line and no capture.
    void ParseArguments(const std::vector<std::string>& args);
    void Schedule(const std::string& path, float atSeconds);
    bool IsPending() const { return !path.empty() && !taken; }
    bool IsTaken() const { return taken; }
    const std::string& Path() const { return path; }
    float At() const { return at; }
    // Captures when due; true on the frame the file was written.
    bool AfterRender(Window& window, float elapsedSeconds);

private:
    std::string path;
    float at = 0.0f;
    bool taken = false;
};

}  // namespace Engine
