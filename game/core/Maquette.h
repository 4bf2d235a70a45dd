#pragma once
// A stand-in placed by the designer that replaces itself, on creation, by a copy of a template at its own place.
#include "engine/core/Component.h"
#include "engine/data/TemplateRef.h"

namespace App {

class Maquette : public Engine::Behaviour {
public:
    Engine::TemplateRef replacementTemplate;

    void Awake() override;
};

}  // namespace App
