#pragma once
// Sections of the --report JSON written at exit. Modules and the game add a section by name; each is asked for
// its JSON when the report is written, so it reflects the state at exit.
// Everything in the report follows from the scene, the seed, the input and the frame times given to the world
// (--fixed-dt), so two such runs write the same report byte for byte - everything but the `measured` section,
// which holds what the machine took: the wall-clock work of the frame loop (Frame and Render, in ms, over the
// last frames). Comparisons of runs leave `measured` out; `frame` has the frame's own (game-clock) time.
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

class World;

struct RunReport {
    std::map<std::string, std::function<nlohmann::json(World&)>> sections;
    static void AddSection(World& world, const std::string& name, std::function<nlohmann::json(World&)> fn);
    static nlohmann::json Build(World& world);
    // The report as indented JSON text. Bytes that are not UTF-8 (a scene name or a path from the command line,
    // say) come out as U+FFFD instead of failing the whole report.
    static std::string Text(World& world);
    static constexpr const char* MeasuredSection = "measured";
};

}  // namespace Engine
