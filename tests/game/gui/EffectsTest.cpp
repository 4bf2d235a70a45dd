// The particle group and the clip lists: a group that was never shown still starts all its emitters, and a random
// clip is always one of the list, each of them in turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "game/GameModule.h"
#include "game/gui/AudioClipsAsset.h"
#include "game/gui/ParticlesGroup.h"
#include "support/TestWorld.h"

// All three emitters have playOnAwake off, so whatever plays was started through the group. Sparks
// is inactive in its own right and stays so when Flames is activated, yet it must be started too.
TEST(ParticlesGroup, PlayOnAGroupNeverEnabledFindsEveryEmitterAndStopAndClearReachThemAll) {
    App::RegisterGameTypes();
    auto world = TestSupport::MakeWorld();
    world->MakeCurrent();
    TestSupport::BuildScene(*world, R"({"objects": [{"name": "Burning", "children": [
      {"name": "Flames", "active": false, "components": [{"type": "ParticlesGroup"},
         {"type": "ParticleSystem", "playOnAwake": false, "looping": true, "emissionRate": 50}],
       "children": [{"name": "Smoke", "components": [
         {"type": "ParticleSystem", "playOnAwake": false, "looping": true, "emissionRate": 20}]},
                    {"name": "Sparks", "active": false, "components": [
         {"type": "ParticleSystem", "playOnAwake": false, "looping": true, "emissionRate": 20}]}]}]}]})");
    // Flames starts inactive, so it is reached through the transform of its active parent instead
    // of by a search of the world.
    Engine::GameObject* flames = &world->Find("Burning")->GetTransform().Find("Flames")->GetGameObject();
    auto* group = flames->GetComponent<App::Particles::ParticlesGroup>();
    ASSERT_NE(group, nullptr);
    ASSERT_FALSE(group->IsAwake());
    // Play has to come before SetActive: the case under test is a group that must find its
    // emitters without having been awake.
    group->Play();
    flames->SetActive(true);
    EXPECT_TRUE(group->Awaken());
    // Half a second at 50 particles per second is time for about 25 from Flames, which gives Clear
    // something to remove.
    world->RunSeconds(0.5f, 0.02f);
    EXPECT_TRUE(group->IsPlaying());
    std::vector<Engine::ParticleSystem*> all;
    flames->Walk([&](Engine::GameObject& go) {
        if (auto* ps = go.GetComponent<Engine::ParticleSystem>()) all.push_back(ps);
    });
    // Flames itself, Smoke and the inactive Sparks; with fewer, the loops below would pass without
    // testing every emitter.
    ASSERT_EQ(all.size(), 3u);
    for (Engine::ParticleSystem* ps : all) EXPECT_TRUE(ps->IsPlaying()) << ps->Name();
    group->Stop();
    EXPECT_FALSE(group->Awaken());
    for (Engine::ParticleSystem* ps : all) EXPECT_FALSE(ps->IsPlaying()) << ps->Name();
    group->Clear();
    EXPECT_EQ(group->ParticleCount(), 0);
}

TEST(AudioClipsAsset, ARandomClipIsAlwaysOneOfTheListAndEachComesUp) {
    App::AudioClipsAsset asset;
    Engine::Random random;
    // An empty list gives an empty name instead of indexing into nothing.
    EXPECT_EQ(asset.GetRandomClip(random), "");
    asset.clips = {"synth:scream", "synth:siren", "synth:horn"};
    std::set<std::string> seen;
    // With even draws, the chance that 60 of them miss one of three clips is about 3 * (2/3)^60,
    // below one in a billion.
    for (int i = 0; i < 60; ++i) {
        const std::string clip = asset.GetRandomClip(random);
        EXPECT_NE(std::find(asset.clips.begin(), asset.clips.end(), clip), asset.clips.end()) << clip;
        seen.insert(clip);
    }
    // The sizes match only while the listed clips are distinct, since the set drops duplicates.
    EXPECT_EQ(seen.size(), asset.clips.size());
}
