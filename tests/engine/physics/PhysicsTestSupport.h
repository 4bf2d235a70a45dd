#pragma once
// Helpers for physics tests: a recorder of contact callbacks and a behaviour that runs a callback every step.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace PhysicsTest {

// Writes "Enter:Other", "Stay:Other", "Exit:Other" (triggers) or "CEnter:Other"... (collisions).
class ContactRecorder : public Engine::Behaviour {
public:
    std::vector<std::string> lines;
    std::vector<Engine::Collision> collisions;
    void OnTriggerEnter(Engine::Collider& c) override { lines.push_back("Enter:" + c.Name()); }
    void OnTriggerStay(Engine::Collider& c) override { lines.push_back("Stay:" + c.Name()); }
    void OnTriggerExit(Engine::Collider& c) override { lines.push_back("Exit:" + c.Name()); }
    void OnCollisionEnter(const Engine::Collision& c) override {
        lines.push_back("CEnter:" + c.collider->Name());
        collisions.push_back(c);
    }
    void OnCollisionStay(const Engine::Collision& c) override { lines.push_back("CStay:" + c.collider->Name()); }
    void OnCollisionExit(const Engine::Collision& c) override { lines.push_back("CExit:" + c.collider->Name()); }
    int Count(const std::string& s) const {
        int n = 0;
        for (auto& l : lines)
            if (l == s) ++n;
        return n;
    }
    // The lines with consecutive repeats collapsed: "Enter:A", "Stay:A", "Exit:A".
    std::vector<std::string> Sequence() const {
        std::vector<std::string> out;
        for (auto& l : lines)
            if (out.empty() || out.back() != l) out.push_back(l);
        return out;
    }
};

// Writes "Enter:Own>Other" for every trigger contact, naming the receiver's own collider that took part.
class OwnColliderRecorder : public Engine::Behaviour {
public:
    std::vector<std::string> lines;
    void OnTriggerContact(Engine::TriggerPhase phase, Engine::Collider& own, Engine::Collider& other) override {
        const char* names[] = {"Enter:", "Stay:", "Exit:"};
        lines.push_back(names[static_cast<int>(phase)] + own.Name() + ">" + other.Name());
    }
    int Count(const std::string& s) const {
        int n = 0;
        for (auto& l : lines)
            if (l == s) ++n;
        return n;
    }
};

// Calls `step` in every FixedUpdate.
class StepHook : public Engine::Behaviour {
public:
    std::function<void(StepHook&)> step;
    int steps = 0;
    void FixedUpdate() override {
        ++steps;
        if (step) step(*this);
    }
};

void RegisterTestTypes();

}  // namespace PhysicsTest
