/*
 * Gathers the world's counters, the registered sections and the measured times into one JSON
 * object. Section functions are kept in the world's RunReport slot and run at each Build, so they
 * must still be callable then.
 */
#include "engine/data/RunReport.h"

#include "engine/core/World.h"

namespace Engine {

void RunReport::AddSection(World& world, const std::string& name, std::function<nlohmann::json(World&)> fn) {
    // Adding a name again replaces the earlier function.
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
    const Time& time = world.GetTime();
    out["frame"] = {{"deltaTime", time.FrameDeltaTime()},
                    {"unscaledDeltaTime", time.UnscaledDeltaTime()},
                    {"physicsSteps", time.StepsThisFrame()}};
    // Sections are written after the built-in keys and can replace them, for example "scene"; the
    // measured section comes last and wins over one of the same name.
    for (auto& [name, fn] : world.Slot<RunReport>().sections) out[name] = fn(world);
    // Scales by 1000, so a sample of 0.016 is reported as 16.
    auto ms = [](const FrameStats& s) {
        return nlohmann::json{{"mean", s.Mean() * 1000.0f},
                              {"p50", s.Percentile(50.0f) * 1000.0f},
                              {"p99", s.Percentile(99.0f) * 1000.0f},
                              {"max", s.Max() * 1000.0f}};
    };
    out[MeasuredSection] = {{"frames", world.UpdateTimes().SampleCount()},
                            {"updateMs", ms(world.UpdateTimes())},
                            {"renderMs", ms(world.RenderTimes())}};
    return out;
}

std::string RunReport::Text(World& world) {
    return Build(world).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Engine
