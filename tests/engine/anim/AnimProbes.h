#pragma once
// Components that record what an animator does to them: animation events by name, root-motion and IK callbacks.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace AnimTest {

struct EventLog {
    std::vector<std::string> lines;  // "frame:Method[:arg]"
    int Count(const std::string& method) const {
        int n = 0;
        for (auto& l : lines)
            if (l.find(":" + method) != std::string::npos) ++n;
        return n;
    }
};

// Receives every event name used by the tests and the humanoid controller.
class EventProbe : public Engine::Behaviour {
public:
    void Record(const std::string& method, const Engine::MethodArg& arg) {
        std::string line = std::to_string(GetWorld().GetTime().FrameCount()) + ":" + method;
        if (arg.kind == Engine::MethodArg::Kind::Number) line += ":" + std::to_string(static_cast<int>(arg.number));
        if (arg.kind == Engine::MethodArg::Kind::Text) line += ":" + arg.text;
        GetWorld().Slot<EventLog>().lines.push_back(line);
    }
    static void Register() {
        auto b = Engine::TypeRegistry::Instance().Register<EventProbe>("AnimEventProbe").Base<Engine::Behaviour>();
        for (const char* m : {"Hit", "Step", "Tick", "Start", "OnPunch", "OnKick", "OffKick", "OnThrowGrenade",
                              "partikly", "vypniPartikly", "Fire", "OnThrowOutDriver", "OnOpenDoor", "OnCloseDoor",
                              "OnGetOffBike"}) {
            std::string name = m;
            b.MethodFn(name, [name](EventProbe& p, const Engine::MethodArg& a) { p.Record(name, a); });
        }
    }
};

// Takes root motion over the way a locomotion component does: adds the delta to its own sum.
class RootMotionTaker : public Engine::Behaviour {
public:
    Engine::Vec3 total{0.0f};
    int calls = 0;
    void OnAnimatorMove() override {
        ++calls;
        if (auto* a = GetComponent<Engine::Animator>()) total += a->DeltaPosition();
    }
    static void Register() {
        Engine::TypeRegistry::Instance().Register<RootMotionTaker>("RootMotionTaker").Base<Engine::Behaviour>();
    }
};

// Runs a test-supplied function in the IK pass.
class IKDriver : public Engine::Behaviour {
public:
    std::function<void(Engine::Animator&, int)> onIK;
    std::vector<int> layers;
    void OnAnimatorIK(int layer) override {
        layers.push_back(layer);
        if (onIK)
            if (auto* a = GetComponent<Engine::Animator>()) onIK(*a, layer);
    }
    static void Register() { Engine::TypeRegistry::Instance().Register<IKDriver>("IKDriver").Base<Engine::Behaviour>(); }
};

inline void RegisterProbes() {
    EventProbe::Register();
    RootMotionTaker::Register();
    IKDriver::Register();
}

}  // namespace AnimTest
