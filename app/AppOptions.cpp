#include "app/AppOptions.h"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <vector>

namespace AppMain {

namespace {

enum class Kind { Flag, Int, Double, Text };

struct OptionRow {
    const char* name;
    Kind kind;
    const char* defaultText;
    const char* description;
    std::function<void(AppOptions&, const std::string&)> apply;
};

bool ToInt(const std::string& s, long long& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtoll(s.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

bool ToDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return errno == 0 && end && *end == '\0';
}

const std::vector<OptionRow>& Table() {
    static const std::vector<OptionRow> table = {
        {"--headless", Kind::Flag, "off", "run without a window, GL or audio", [](AppOptions& o, const std::string&) { o.headless = true; }},
        {"--frames", Kind::Int, "none", "stop after N frames", [](AppOptions& o, const std::string& v) { o.frames = std::atoi(v.c_str()); }},
        {"--seconds", Kind::Double, "none", "stop after S seconds of unscaled time", [](AppOptions& o, const std::string& v) { o.seconds = std::atof(v.c_str()); }},
        {"--fixed-dt", Kind::Double, "1/60 headless, real time in a window", "fixed frame length in seconds, for reproducible runs", [](AppOptions& o, const std::string& v) { o.fixedDt = std::atof(v.c_str()); }},
        {"--input", Kind::Text, "none", "scripted input timeline (JSON)", [](AppOptions& o, const std::string& v) { o.input = v; }},
        {"--scene", Kind::Text, "build index 0", "first scene by name", [](AppOptions& o, const std::string& v) { o.scene = v; }},
        {"--seed", Kind::Int, "12345", "random seed", [](AppOptions& o, const std::string& v) { o.seed = static_cast<unsigned>(std::atoll(v.c_str())); }},
        {"--report", Kind::Text, "none", "write a JSON summary of the run to FILE at exit", [](AppOptions& o, const std::string& v) { o.report = v; }},
        {"--store", Kind::Text, "$XDG_DATA_HOME/herocity/store.sqlite", "key-value store file", [](AppOptions& o, const std::string& v) { o.store = v; }},
        {"--assets", Kind::Text, "the source tree's assets/", "assets folder", [](AppOptions& o, const std::string& v) { o.assets = v; }},
        {"--screenshot", Kind::Text, "none", "write a PNG of the window to FILE (see --at)", [](AppOptions& o, const std::string& v) { o.screenshot = v; }},
        {"--at", Kind::Double, "1", "when to take the screenshot, in seconds", [](AppOptions& o, const std::string& v) { o.screenshotAt = std::atof(v.c_str()); }},
        {"--width", Kind::Int, "1280", "window width", [](AppOptions& o, const std::string& v) { o.width = std::atoi(v.c_str()); }},
        {"--height", Kind::Int, "720", "window height", [](AppOptions& o, const std::string& v) { o.height = std::atoi(v.c_str()); }},
        {"--fullscreen", Kind::Flag, "off", "start in fullscreen", [](AppOptions& o, const std::string&) { o.fullscreen = true; }},
        {"--no-vsync", Kind::Flag, "vsync on", "do not wait for the display", [](AppOptions& o, const std::string&) { o.vsync = false; }},
        {"--help", Kind::Flag, "", "show this text", [](AppOptions& o, const std::string&) { o.help = true; }},
    };
    return table;
}

}  // namespace

bool ParseOptions(int argc, char** argv, AppOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool inlineValue = false;
        size_t eq = arg.find('=');
        if (arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        const OptionRow* row = nullptr;
        for (auto& s : Table())
            if (arg == s.name) row = &s;
        if (!row) {
            error = "unknown option '" + arg + "' (see --help)";
            return false;
        }
        if (row->kind != Kind::Flag && !inlineValue) {
            if (i + 1 >= argc || std::string(argv[i + 1]).rfind("--", 0) == 0) {
                error = "option " + arg + " needs a value";
                return false;
            }
            value = argv[++i];
        }
        long long n = 0;
        double d = 0;
        if (row->kind == Kind::Int && (!ToInt(value, n) || n < 0 || n > 2147483647LL)) {
            error = "option " + arg + " needs a non-negative integer, got '" + value + "'";
            return false;
        }
        if (row->kind == Kind::Double && (!ToDouble(value, d) || !(d >= 0.0) || d > 1e9)) {
            error = "option " + arg + " needs a non-negative number, got '" + value + "'";
            return false;
        }
        if (arg == "--fixed-dt" && !(d > 0.0 && d <= 1.0)) {
            error = "option --fixed-dt needs a frame length in (0, 1] seconds, got '" + value + "'";
            return false;
        }
        row->apply(options, value);
    }
    return true;
}

std::string HelpText() {
    std::string out = "usage: app [options]\n";
    for (auto& s : Table()) {
        std::string line = std::string("  ") + s.name;
        if (s.kind == Kind::Int) line += " N";
        if (s.kind == Kind::Double) line += " X";
        if (s.kind == Kind::Text) line += " VALUE";
        while (line.size() < 24) line += ' ';
        line += s.description;
        if (s.defaultText[0]) line += std::string(" (default: ") + s.defaultText + ")";
        out += line + "\n";
    }
    return out;
}

}  // namespace AppMain
