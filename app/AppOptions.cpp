/*
 * Turns the command line into an AppOptions and builds the help text from the same rows.
 * ParseOptions splits an argument into name and value, finds the row of that name, checks a number
 * against the row's bounds and only then calls the row's apply function, which converts the text
 * again and stores it in a field. The checks have to come first, since the conversions in the
 * table report no errors. Arguments are handled from left to right, so a repeated option keeps its
 * last value, and fields set before a bad argument stay set.
 */
#include "app/AppOptions.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace AppMain {

namespace {

enum class Kind { Flag, Int, Double, Text };

struct OptionRow {
    const char* name;
    Kind kind;
    // Shown by --help and read nowhere else. The values in force are the member initialisers of
    // AppOptions and the fallbacks in main, so a changed default has to be changed in both places.
    // An empty text leaves the default out of the help.
    const char* defaultText;
    const char* description;
    std::function<void(AppOptions&, const std::string&)> apply;
    // Numbers outside these bounds are refused: a frame length of 1e-300 would become 0 on its way to the
    // frame, and a run that never ends.
    double min = 0.0;
    // Both bounds are inclusive. Flag and Text rows leave them at 0 because they are not checked
    // there; an Int or Double row without bounds would accept nothing but 0.
    double max = 0.0;
};

// Shortest text that reads back as the bound (0.0001, 1, 100000000).
std::string BoundText(double value) {
    char text[32];
    // With 15 significant digits the largest whole bound, 2147483647, prints in full instead of in
    // exponent form.
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

bool ToInt(const std::string& s, long long& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtoll(s.c_str(), &end, 10);
    // Text is refused unless all of it was read: "12x" stops at the x and "1.5" at the point.
    // errno, cleared beforehand, catches numbers too large for the type.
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
    // Built on the first call and kept until the program ends, so pointers to its rows stay valid.
    static const std::vector<OptionRow> table = {
        {"--headless", Kind::Flag, "off", "run without a window, GL or audio", [](AppOptions& o, const std::string&) { o.headless = true; }},
        {"--frames", Kind::Int, "none", "stop after N frames", [](AppOptions& o, const std::string& v) { o.frames = std::atoi(v.c_str()); }, 0, 1e8},
        {"--seconds", Kind::Double, "none", "stop after S seconds of unscaled time", [](AppOptions& o, const std::string& v) { o.seconds = std::atof(v.c_str()); }, 0, 1e6},
        {"--fixed-dt", Kind::Double, "1/60 headless, real time in a window", "fixed frame length in seconds, for reproducible runs", [](AppOptions& o, const std::string& v) { o.fixedDt = std::atof(v.c_str()); }, 1e-4, 1},
        {"--input", Kind::Text, "none", "scripted input timeline (JSON)", [](AppOptions& o, const std::string& v) { o.input = v; }},
        {"--scene", Kind::Text, "build index 0", "first scene: a name of the build, or a build index", [](AppOptions& o, const std::string& v) { o.scene = v; }},
        {"--seed", Kind::Int, "12345", "random seed", [](AppOptions& o, const std::string& v) { o.seed = static_cast<unsigned>(std::atoll(v.c_str())); }, 0, 2147483647},
        {"--report", Kind::Text, "none", "write a JSON summary of the run to FILE at exit", [](AppOptions& o, const std::string& v) { o.report = v; }},
        {"--store", Kind::Text, "$XDG_DATA_HOME/herocity/store.sqlite", "key-value store file", [](AppOptions& o, const std::string& v) { o.store = v; }},
        {"--assets", Kind::Text, "the source tree's assets/", "assets folder", [](AppOptions& o, const std::string& v) { o.assets = v; }},
        {"--screenshot", Kind::Text, "none", "write a PNG of the window to FILE (see --at)", [](AppOptions& o, const std::string& v) { o.screenshot = v; }},
        {"--at", Kind::Double, "1", "when to take the screenshot, in seconds", [](AppOptions& o, const std::string& v) { o.screenshotAt = std::atof(v.c_str()); }, 0, 1e6},
        {"--width", Kind::Int, "1280", "window width", [](AppOptions& o, const std::string& v) { o.width = std::atoi(v.c_str()); }, 1, 16384},
        {"--height", Kind::Int, "720", "window height", [](AppOptions& o, const std::string& v) { o.height = std::atoi(v.c_str()); }, 1, 16384},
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
        // Only the first '=' splits, so "--input=a=b" gives the name "--input" and the value
        // "a=b".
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
            // A following argument that starts with "--" is taken for the next option, not for the
            // value; such a value has to be written as --name=value. A single dash passes, so "-5"
            // reaches the range check and is refused there.
            if (i + 1 >= argc || std::string(argv[i + 1]).rfind("--", 0) == 0) {
                error = "option " + arg + " needs a value";
                return false;
            }
            value = argv[++i];
        }
        long long n = 0;
        double d = 0;
        const std::string range = " from " + BoundText(row->min) + " to " + BoundText(row->max);
        // The bounds also keep the later narrowing in apply harmless: the largest values allowed
        // fit an int or unsigned field.
        if (row->kind == Kind::Int &&
            (!ToInt(value, n) || static_cast<double>(n) < row->min || static_cast<double>(n) > row->max)) {
            error = "option " + arg + " needs a whole number" + range + ", got '" + value + "'";
            return false;
        }
        // Written as a negated "inside the range" because strtod accepts "nan", for which both
        // comparisons are false; testing for "outside" would let it through.
        if (row->kind == Kind::Double && (!ToDouble(value, d) || !(d >= row->min && d <= row->max))) {
            error = "option " + arg + " needs a number" + range + ", got '" + value + "'";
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
        // Descriptions line up at column 24: "  --frames N" has 12 characters and gets 12 spaces.
        // A longer name would run into its description without a gap.
        line += s.description;
        std::string notes;
        if (s.kind == Kind::Int || s.kind == Kind::Double) notes = BoundText(s.min) + " to " + BoundText(s.max);
        // The notes for --width read "1 to 16384; default: 1280", those for --scene just "default:
        // build index 0".
        if (s.defaultText[0]) notes += (notes.empty() ? "default: " : "; default: ") + std::string(s.defaultText);
        if (!notes.empty()) line += " (" + notes + ")";
        out += line + "\n";
    }
    // Written by hand, so these codes have to be kept in step with the return values in main.
    out += "exit codes: 0 the run ended as asked, 2 a bad argument, 3 data that cannot be loaded (the project, the\n"
           "  first scene, the input timeline), 4 no window, 5 the report cannot be written\n";
    return out;
}

}  // namespace AppMain
