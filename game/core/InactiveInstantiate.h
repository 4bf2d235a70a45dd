#pragma once
// A factory of copies that are not started: a template is copied under a hidden, inactive holder, so that none
// of the copy's components wakes, then the copy is switched off and moved to the scene root. It wakes with its
// first activation (pools fill themselves this way and hand out objects that start when used).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/TemplateRef.h"

namespace App {

class InactiveInstantiate : public Engine::Behaviour {
public:
    static constexpr const char* HolderName = "~InactiveParent~";

    Engine::Ref<Engine::Transform> inactiveParent;
    bool initialized = false;

    // The copy, inactive at the scene root, or nullptr (with the asset database's log line) for an unknown
    // template.
    Engine::GameObject* InstantiateInactive(const Engine::TemplateRef& original);
    Engine::GameObject* InstantiateInactive(const std::string& templateId);

    void Awake() override;
    void OnDestroy() override;

private:
    void Initialize();
};

}  // namespace App
