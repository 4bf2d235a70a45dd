#pragma once
// A component whose methods scene data can bind widgets to; it records what reached it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace UiTest {

class UiProbe : public Engine::Behaviour {
public:
    std::vector<std::string> calls;
    void Hit() { calls.push_back("Hit"); }
    void Value(float v) { calls.push_back("Value " + std::to_string(v).substr(0, 4)); }
    void Named(const std::string& s) { calls.push_back("Named " + s); }

    static void Register() {
        Engine::TypeRegistry::Instance()
            .Register<UiProbe>("UiProbe")
            .Base<Engine::Behaviour>()
            .Method("Hit", &UiProbe::Hit)
            .Method("Value", &UiProbe::Value)
            .Method("Named", &UiProbe::Named);
    }
};

}  // namespace UiTest
