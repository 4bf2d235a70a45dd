#pragma once
// A headless world with an 800 x 600 screen whose input is a replayed timeline (touches, held controls) plus a
// scripted mouse, run through the real frame loop.
#include <functional>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/ScriptedTimeline.h"
#include "engine/ui/UiSystem.h"
#include "support/TestWorld.h"

namespace UiTest {

// Moves the mouse to where the test says each frame.
class MouseScript : public Engine::IInputSource {
public:
    std::function<glm::vec2(double)> position;
    void Poll(Engine::Input& input, double realTime) override {
        if (position) input.SetMousePosition(position(realTime));
    }
};

struct Scene {
    std::unique_ptr<Engine::World> world = TestSupport::MakeWorld();
    std::shared_ptr<Engine::ScriptedTimeline> timeline = std::make_shared<Engine::ScriptedTimeline>();
    std::shared_ptr<MouseScript> mouse = std::make_shared<MouseScript>();

    Scene() {
        Engine::Input& in = input();
        in.SetScreen(800, 600, 0.0f);
        in.AddSource(timeline);
        in.AddSource(mouse);
        world->SetInputHook([](Engine::World& w) { w.Slot<Engine::Input>().Update(w.GetTime().UnscaledTime()); });
    }
    Engine::Input& input() { return world->Slot<Engine::Input>(); }
    Engine::UiSystem& ui() { return *world->GetSystem<Engine::UiSystem>(); }
    void Build(const std::string& objects) { TestSupport::BuildScene(*world, R"({"objects": )" + objects + "}"); }
    void Script(const std::string& json) { ASSERT_TRUE(timeline->LoadString(json)); }
    Engine::GameObject* Find(const std::string& path) { return world->Find(path); }
    template <class T>
    T* Get(const std::string& path) {
        Engine::GameObject* go = Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    void Run(int frames) { world->RunFrames(frames, 0.02f); }
};

}  // namespace UiTest
