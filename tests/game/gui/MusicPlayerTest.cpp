// The music player survives scene loads; the copy that the menu brings when it is loaded again goes at once, and
// nothing looked up in that frame finds it or what it carries.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneManager.h"
#include "game/GameModule.h"
#include "game/gui/MusicPlayer.h"
#include "support/TestWorld.h"

namespace {

struct TwoScenes {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("music_scenes_" + std::to_string(::getpid()));
    std::unique_ptr<Engine::World> world;
    Engine::SceneManager* scenes = nullptr;

    TwoScenes() {
        App::RegisterGameTypes();
        world = TestSupport::MakeWorld();
        world->MakeCurrent();
        std::filesystem::create_directories(dir / "scenes");
        // The menu's player carries more than its sound source: a child tagged for the interface.
        std::ofstream(dir / "scenes" / "Menu.json") << R"({"objects": [
          {"name": "Music Player", "tag": "MusicPlayer", "components": [
             {"type": "AudioSource", "spatial": false}, {"type": "MusicPlayer", "Clips": ["synth:music", "synth:siren"]}],
           "children": [{"name": "Ads", "tag": "gui"}]},
          {"name": "Menu Thing"}]})";
        std::ofstream(dir / "scenes" / "City.json") << R"({"objects": [{"name": "City Thing"}]})";
        world->GetSystem<Engine::AssetDatabase>()->SetRoot(dir.string());
        world->Slot<Engine::ProjectSettings>().scenes = {"Menu", "City"};
        scenes = &world->GetOrAddSystem<Engine::SceneManager>();
    }
    ~TwoScenes() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

}  // namespace

TEST(MusicPlayer, TheFirstPlayerSurvivesSceneLoadsAndTheMenusSecondCopyIsNeverFound) {
    TwoScenes s;
    ASSERT_TRUE(s.scenes->LoadSceneNow(*s.world, "Menu"));
    s.world->RunSeconds(1.0f, 0.02f);
    App::MusicPlayer* first = App::MusicPlayer::Instance(*s.world);
    ASSERT_NE(first, nullptr);
    const Engine::AudioSource* source = first->MpPlayer.Get();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip()->Name(), "music");
    EXPECT_TRUE(source->ignoreListenerVolume);

    ASSERT_TRUE(s.scenes->LoadSceneNow(*s.world, "City"));
    s.world->RunSeconds(1.0f, 0.02f);
    EXPECT_EQ(App::MusicPlayer::Instance(*s.world), first);
    EXPECT_EQ(s.world->Find("Menu Thing"), nullptr);
    const float played = source->PlaybackTime();
    EXPECT_GT(played, 1.9f);

    // The menu again: its own player wakes and removes itself in the same call that builds the scene.
    ASSERT_TRUE(s.scenes->LoadSceneNow(*s.world, "Menu"));
    Engine::GameObject* survivor = &first->GetGameObject();
    EXPECT_EQ(s.world->FindWithTag("MusicPlayer"), survivor);
    ASSERT_EQ(s.world->FindGameObjectsWithTag("MusicPlayer").size(), 1u);
    ASSERT_EQ(s.world->FindGameObjectsWithTag("gui").size(), 1u);
    EXPECT_EQ(s.world->FindWithTag("gui")->ParentObject(), survivor);
    EXPECT_EQ(s.world->FindObjectsOfType<App::MusicPlayer>().size(), 1u);
    EXPECT_EQ(s.world->FindObjectsOfType<Engine::AudioSource>().size(), 1u);
    s.world->RunFrames(1, 0.02f);
    EXPECT_EQ(App::MusicPlayer::Instance(*s.world), first);
    EXPECT_EQ(s.world->FindGameObjectsWithTag("MusicPlayer").size(), 1u);
    // The same clip plays on, from where it was.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip()->Name(), "music");
    EXPECT_GT(source->PlaybackTime(), played);

    // When the clip ends the next one follows.
    s.world->RunSeconds(15.0f, 0.05f);
    EXPECT_EQ(first->num, 1);
    EXPECT_EQ(source->Clip()->Name(), "siren");
}
