#pragma once
// Command-line options of the app. The table in AppOptions.cpp declares each option once (name, kind, default,
// description); parsing and --help are both driven by it.
#include <string>

namespace AppMain {

struct AppOptions {
    bool headless = false;
    int frames = -1;        // stop after this many frames (-1: no limit)
    double seconds = -1.0;  // stop after this much unscaled time (-1: no limit)
    double fixedDt = -1.0;  // fixed frame length; headless runs default to 1/60
    std::string input;      // scripted timeline file
    std::string scene;      // first scene by name (default: build index 0)
    unsigned seed = 12345;
    std::string report;     // JSON summary written at exit
    std::string store;      // key-value store file (default: the user's data directory)
    std::string assets;     // assets folder (default: the source tree's)
    std::string screenshot; // PNG written at --at seconds (window mode)
    double screenshotAt = 1.0;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool help = false;
};

// Parses argv; on a bad argument fills `error` and returns false.
bool ParseOptions(int argc, char** argv, AppOptions& options, std::string& error);
std::string HelpText();

}  // namespace AppMain
