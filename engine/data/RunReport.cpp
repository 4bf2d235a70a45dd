#include "engine/data/RunReport.h"

#include "engine/core/World.h"

namespace Engine {

void RunReport::AddSection(World& world, const std::string& name, std::function<nlohmann::json(World&)> fn) {
    world.Slot<RunReport>().sections[name] = std::move(fn);
}

nlohmann::json RunReport::Build(World& world) {
    nlohmann::json out = nlohmann::json::object();
    out["frames"] = world.GetTime().FrameCount();
    out["time"] = world.GetTime().FrameTime();
    out["unscaledTime"] = world.GetTime().UnscaledTime();
    out["scene"] = world.SceneName();
    out["objects"] = world.ObjectCount();
    out["activeObjects"] = world.ActiveObjectCount();
    out["behaviours"] = world.BehaviourCount();
    for (auto& [name, fn] : world.Slot<RunReport>().sections) out[name] = fn(world);
    return out;
}

std::string RunReport::Text(World& world) {
    return Build(world).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Engine
