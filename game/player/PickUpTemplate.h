#pragma once
// What the three pick-up factories share: a copy of one designer-set template, where the template puts it
// (the caller moves it). A factory without a usable template says so once and makes nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/data/TemplateRef.h"

namespace App::Player {

class PickUpTemplate {
public:
    static Engine::GameObject* Instantiate(Engine::Component& factory, const Engine::TemplateRef& pickUp,
                                           bool& problemLogged);
};

}  // namespace App::Player
