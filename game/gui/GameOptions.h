#pragma once
// The game's few persistent options, kept under plain keys of the key-value store outside the save tree: the
// master volume of the sounds, the volume of the music, and the quality that sets how many cars and people the
// city holds (read by the spawners and the traffic when they are made) and the level-of-detail bias. The menu
// writes the first-start defaults. A stored value out of its range is taken at the nearest bound (a volume) or
// as the lowest quality, with one log line.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Engine {
class World;
}

namespace App::GUI {

class GameOptions {
public:
    GameOptions() = delete;

    static constexpr const char* SoundVolumeKey = "soundVolume";
    static constexpr const char* MusicVolumeKey = "musicVolume";
    static constexpr const char* QualityKey = "Quality";
    static constexpr float DefaultSoundVolume = 1.0f;
    static constexpr float DefaultMusicVolume = 0.35f;
    static constexpr int DefaultQuality = 1;
    // The view distance the menu stores on the first start when none is stored.
    static constexpr float DefaultSight = 0.3f;

    // The quality a quality button stands for, by its object's name: "medium" 1, "high" 2, anything else 0.
    static int QualityForOption(const std::string& name);
    // "Less Cars & Humans (LOW)", "Medium Cars & Humans (MEDIUM)", "Many Cars & Humans (HIGH)".
    static const char* StatusText(int quality);
    // 1, 1.5 and 2 for the three qualities.
    static float LodBias(int quality);

    // What the store holds (0 for a missing volume, as the sliders show it; 0 for a missing quality).
    static float StoredSoundVolume();
    static float StoredMusicVolume();
    static int StoredQuality();
    // Writes the first-start defaults unless a sound volume is stored; true when it wrote them.
    static bool WriteFirstStartDefaults();
    static void Store(const char* key, float value);
    static void StoreQuality(int quality);
    // The level-of-detail bias of a quality, applied to the world's rendering.
    static void ApplyLodBias(Engine::World& world, int quality);

    // The report's "options" section: the master and music volumes in force, the stored quality and the
    // level-of-detail bias. Added by the shared widgets.
    static constexpr const char* ReportSection = "options";
    static nlohmann::json Report(Engine::World& world);
};

}  // namespace App::GUI
