#pragma once
// Switches scenes in the background while a loading screen shows the progress. Found through the service
// locator; everything it started goes away with the old scene. A scene the engine cannot load (it logs why)
// leaves the current one as it is, and the loading screen is hidden again.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Slider;
struct AsyncOperation;
}  // namespace Engine

namespace App::Levels {

class SceneLoadManager : public Engine::Behaviour {
public:
    static constexpr const char* MenuScene = "Menu";
    static constexpr const char* GameScene = "SmallCity (Simple)";

    Engine::Ref<Engine::Slider> loadingUI;
    // Shown while loading; the slider's own object when not set.
    Engine::Ref<Engine::GameObject> LoadingGO;

    void LoadMainMenu() { PlayLoading(std::string(MenuScene)); }
    void LoadGame() { PlayLoading(std::string(GameScene)); }
    void LoadGame(int _index) { PlayLoading(_index); }
    void PlayLoading(const std::string& NameLevel);
    void PlayLoading(int intLevel);

private:
    void Follow(std::shared_ptr<Engine::AsyncOperation> operation);
    void Finish(const Engine::AsyncOperation& operation);
    // LoadingGO, or the slider's own object when it is not set.
    Engine::GameObject* LoadingScreen() const;
};

}  // namespace App::Levels
