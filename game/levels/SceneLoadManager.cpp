#include "game/levels/SceneLoadManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/SceneManager.h"
#include "engine/ui/Slider.h"

namespace App::Levels {

void SceneLoadManager::ShowLoadingScreen() {
    if (Engine::GameObject* screen = LoadingGO.Get()) screen->SetActive(true);
    else if (Engine::Slider* slider = loadingUI.Get()) slider->GetGameObject().SetActive(true);
}

void SceneLoadManager::PlayLoading(const std::string& NameLevel) {
    ShowLoadingScreen();
    Follow(GetWorld().GetOrAddSystem<Engine::SceneManager>().LoadSceneAsync(GetWorld(), NameLevel));
}

void SceneLoadManager::PlayLoading(int intLevel) {
    ShowLoadingScreen();
    Follow(GetWorld().GetOrAddSystem<Engine::SceneManager>().LoadSceneAsync(GetWorld(), intLevel));
}

void SceneLoadManager::Follow(std::shared_ptr<Engine::AsyncOperation> operation) {
    if (!operation) return;
    if (operation->isDone) {
        Engine::Log::Info("load done");
        return;
    }
    // Resumed once per frame; the slider shows the progress from the frame after the request on.
    StartRoutine([this, operation] {
        if (Engine::Slider* slider = loadingUI.Get()) slider->SetValue(operation->progress);
        if (!operation->isDone) return true;
        Engine::Log::Info("load done");
        return false;
    });
}

}  // namespace App::Levels
