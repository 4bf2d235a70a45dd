#pragma once
// The menu's character selector: the characters stand in the menu scene and one at a time is shown, out of the
// player's control, as the player model's character. Flipping shows the next or previous one (wrapping) in its
// saved colour when it is the saved character, else in its first colour; the colour buttons change the colour
// shown. Only SaveCurrent stores the shown character and colour; Revert brings back the saved ones. Found through
// the service locator; adds the report's "character" section.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace App::SaveSystem {
class PlayerSaveEntity;
}
namespace App::Player {
class PlayerModel;
}

namespace App::Player::CharacterSelector {

class PlayerSwitch : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::GameObject>> players;
    std::shared_ptr<PlayerModel> playerModel;
    std::shared_ptr<SaveSystem::PlayerSaveEntity> playerSave;
    int currentIndex = 0;

    void MoveRight();
    void MoveLeft();
    void SaveCurrent();
    void Revert();
    // The colour of the character shown, or -1 without one.
    int CurrentColor() const;

    void Awake() override;

private:
    void Activate(int index);
    void PrepareColor();
    void SetColor(int colorIndex);
    int Count() const { return static_cast<int>(players.size()); }
};

}  // namespace App::Player::CharacterSelector
