/*
 * Lets a test read back the order of callbacks: each probe appends "label.callback" to the one
 * Journal in its world's slot, so lines from several probes stand in call order. RegisterProbes
 * has to run before scene text names these types.
 */
#pragma once
// A behaviour that writes every callback it gets into a shared journal, for lifecycle tests.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace TestSupport {

struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& s) { lines.push_back(s); }
    int Count(const std::string& s) const {
        int n = 0;
        for (auto& l : lines)
            if (l == s) ++n;
        return n;
    }
    // First matching line, or -1 when there is none, which sorts before any real index in an order
    // check.
    int IndexOf(const std::string& s) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == s) return static_cast<int>(i);
        return -1;
    }
};

class Probe : public Engine::Behaviour {
public:
    // Read at each log call, so lines written before it is set say "probe".
    std::string label = "probe";
    float received = 0.0f;
    Journal& J() { return GetWorld().Slot<Journal>(); }
    void Log(const std::string& what) { J().Add(label + "." + what); }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void OnDisable() override { Log("OnDisable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void FixedUpdate() override { Log("FixedUpdate@" + std::to_string(GetWorld().GetTime().Now())); }
    void OnDestroy() override { Log("OnDestroy"); }
    void Ping() { Log("Ping"); }
    void Hit(float v) {
        received += v;
        Log("Hit");
    }
};

// Same callbacks, registered with an early execution order.
class EarlyProbe : public Probe {};

void RegisterProbes();

}  // namespace TestSupport
