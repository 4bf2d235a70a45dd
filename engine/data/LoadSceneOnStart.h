#pragma once
// Loads another scene as soon as it starts; the boot scene uses it to get to the menu.
#include <string>

#include "engine/core/Component.h"

namespace Engine {

class LoadSceneOnStart : public Behaviour {
public:
    std::string scene;    // by name, when set
    int buildIndex = -1;  // otherwise by build index
    void Start() override;
};

}  // namespace Engine
