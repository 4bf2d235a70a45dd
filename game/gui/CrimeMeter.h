#pragma once
// The wanted stars: star i (from 0) is shown exactly while i is below the crime manager's star count.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App::AI {
class CrimeManager;
}

namespace App::GUI {

class CrimeMeter : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::GameObject>> stars;

    // How many stars are shown.
    int Shown() const;

    void Awake() override;
    void Update() override;

private:
    Engine::Ref<AI::CrimeManager> crimeManager;
};

}  // namespace App::GUI
