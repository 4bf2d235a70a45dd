#pragma once
// The coin counter: the player's coins in "N0" ("12,345") in whichever text widgets of the two kits sit on its
// object. Refreshed when enabled and on every save of the player's entry while enabled.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Text;
class UILabel;
}  // namespace Engine
namespace App::SaveSystem {
class PlayerSaveEntity;
}

namespace App::GUI {

class GlobalScoreText : public Engine::Behaviour {
public:
    void UpdateScore();
    // What the counter shows.
    const std::string& Shown() const { return shown; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<SaveSystem::PlayerSaveEntity> playerSave;
    Engine::Ref<Engine::UILabel> uiLabel;
    Engine::Ref<Engine::Text> text;
    std::string shown;
    int saveToken = 0;
};

}  // namespace App::GUI
