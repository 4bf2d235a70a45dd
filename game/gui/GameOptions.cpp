/*
 * Reads, writes and applies the persistent options through the shared key-value store. Reading
 * cleans up the volumes, so callers get a number within 0..1 whatever was saved, while writing
 * passes values through unchanged. Each store access copes with a missing store: reads of volumes
 * give 0 and writes are dropped. Storing a quality doesn't change the rendering; ApplyLodBias has
 * to be called for that.
 */
#include "game/gui/GameOptions.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderSettings.h"
#include "game/core/GameStore.h"
#include "game/core/QualitySetting.h"
#include "game/gui/PlayerCamera.h"
#include "game/gui/SharedGui.h"

namespace App::GUI {

namespace {

// A saved 1.4 is logged and read as 1, and -0.2 is logged and read as 0. The stored value itself
// isn't corrected, so the line is logged again at the next reading.
float StoredVolume(const char* key) {
    Engine::KeyValueStore* store = GameStore::Get();
    if (!store) return 0.0f;
    const float stored = store->GetFloat(key, 0.0f);
    // A value that is not a number fails both comparisons here and the one below as well, and so
    // ends up as 0.
    if (stored >= 0.0f && stored <= 1.0f) return stored;
    const float used = stored > 1.0f ? 1.0f : 0.0f;  // below 0, or not a number
    char text[120];
    std::snprintf(text, sizeof text, "Saved %s %g is outside 0..1; using %g.", key, stored, used);
    Engine::Log::Error(text);
    return used;
}

}  // namespace

int GameOptions::QualityForOption(const std::string& name) {
    if (name == "medium") return 1;
    if (name == "high") return 2;
    return 0;
}

const char* GameOptions::StatusText(int quality) {
    switch (quality) {
        case 1: return "Medium Cars & Humans (MEDIUM)";
        case 2: return "Many Cars & Humans (HIGH)";
        default: return "Less Cars & Humans (LOW)";
    }
}

// The default case covers quality 0 and unknown numbers alike, just as StatusText does, so text
// and bias agree for a value such as 7.
float GameOptions::LodBias(int quality) {
    switch (quality) {
        case 1: return 1.5f;
        case 2: return 2.0f;
        default: return 1.0f;
    }
}

float GameOptions::StoredSoundVolume() { return StoredVolume(SoundVolumeKey); }
float GameOptions::StoredMusicVolume() { return StoredVolume(MusicVolumeKey); }

// The same reading as the population's and the traffic's, so that the options show the quality the city plays.
int GameOptions::StoredQuality() { return QualitySetting::Get(); }

bool GameOptions::WriteFirstStartDefaults() {
    Engine::KeyValueStore* store = GameStore::Get();
    if (!store) return false;
    bool wrote = false;
    // The sound volume key stands for all three options: once it exists, a missing music volume or
    // quality is not filled in.
    if (!store->HasKey(SoundVolumeKey)) {
        store->SetFloat(SoundVolumeKey, DefaultSoundVolume);
        store->SetFloat(MusicVolumeKey, DefaultMusicVolume);
        store->SetInt(QualityKey, DefaultQuality);
        wrote = true;
    }
    // The view distance has its own check, so a store that already has the volumes still receives
    // it. Writing it alone leaves the result false.
    if (!store->HasKey(Camera::PlayerCamera::SightKey)) store->SetFloat(Camera::PlayerCamera::SightKey, DefaultSight);
    return wrote;
}

void GameOptions::Store(const char* key, float value) {
    if (Engine::KeyValueStore* store = GameStore::Get()) store->SetFloat(key, value);
}

void GameOptions::StoreQuality(int quality) {
    if (Engine::KeyValueStore* store = GameStore::Get()) store->SetInt(QualityKey, quality);
}

void GameOptions::ApplyLodBias(Engine::World& world, int quality) {
    world.Slot<Engine::RenderSettings>().lodBias = LodBias(quality);
}

nlohmann::json GameOptions::Report(Engine::World& world) {
    nlohmann::json out = nlohmann::json::object();
    out["soundVolume"] = Engine::AudioListener::MasterVolume(world);
    // The music volume comes from the live audio source and not from the store; it is null when
    // there are no shared widgets or they have no music source.
    const SharedGui* gui = world.FindObjectOfType<SharedGui>();
    const Engine::AudioSource* music = gui ? gui->Music() : nullptr;
    out["musicVolume"] = music ? nlohmann::json(music->Volume()) : nlohmann::json(nullptr);
    Engine::KeyValueStore* store = GameStore::Get();
    // The key is tested first so that a quality never stored shows as null and can be told from a
    // stored 0.
    out["quality"] = store && store->HasKey(QualityKey) ? nlohmann::json(store->GetInt(QualityKey, 0)) : nlohmann::json(nullptr);
    out["lodBias"] = world.Slot<Engine::RenderSettings>().lodBias;
    return out;
}

}  // namespace App::GUI
