#pragma once
// Sections of the --report JSON written at exit. Modules and the game add a section by name; each is asked for
// its JSON when the report is written, so it reflects the state at exit.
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
};

}  // namespace Engine
