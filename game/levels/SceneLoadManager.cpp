#include "game/levels/SceneLoadManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/SceneManager.h"
#include "engine/ui/Slider.h"

namespace App::Levels {

Engine::GameObject* SceneLoadManager::LoadingScreen() const {
    if (Engine::GameObject* screen = LoadingGO.Get()) return screen;
    Engine::Slider* slider = loadingUI.Get();
    return slider ? &slider->GetGameObject() : nullptr;
}

void SceneLoadManager::PlayLoading(const std::string& NameLevel) {
    if (Engine::GameObject* screen = LoadingScreen()) screen->SetActive(true);
    Follow(GetWorld().GetOrAddSystem<Engine::SceneManager>().LoadSceneAsync(GetWorld(), NameLevel));
}

void SceneLoadManager::PlayLoading(int intLevel) {
    if (Engine::GameObject* screen = LoadingScreen()) screen->SetActive(true);
    Follow(GetWorld().GetOrAddSystem<Engine::SceneManager>().LoadSceneAsync(GetWorld(), intLevel));
}

void SceneLoadManager::Follow(std::shared_ptr<Engine::AsyncOperation> operation) {
    if (!operation) return;
    if (operation->isDone) {
        Finish(*operation);
        return;
    }
    // Resumed once per frame from the next frame on: the slider shows the progress the engine reached.
    const int startFrame = GetWorld().GetTime().FrameCount();
    StartRoutine([this, operation, startFrame] {
        if (GetWorld().GetTime().FrameCount() == startFrame) return true;
        if (Engine::Slider* slider = loadingUI.Get()) slider->SetValue(operation->progress);
        if (!operation->isDone) return true;
        Finish(*operation);
        return false;
    });
}

void SceneLoadManager::Finish(const Engine::AsyncOperation& operation) {
    if (!operation.failed) {
        Engine::Log::Info("load done");
        return;
    }
    // The engine has said why; the scene stays, so does its use: the loading screen goes again.
    if (Engine::GameObject* screen = LoadingScreen()) screen->SetActive(false);
}

}  // namespace App::Levels
