#pragma once
// The report's "hud" section: what the heads-up display shows at the end of the run (the coin counter, the stars
// shown, the bars' values and the health label, the ammunition beside the cross-hair, the grenade count, the
// dashboard). A part the scene lacks, or that is hidden, is null. Added by the display's components.
#include <nlohmann/json.hpp>

namespace Engine {
class World;
}

namespace App::GUI {

class HudReport {
public:
    static constexpr const char* SectionName = "hud";
    static void Add(Engine::World& world);
    static nlohmann::json Build(Engine::World& world);
};

}  // namespace App::GUI
