#pragma once
// Input replayed from a script, for headless runs and scenario tests. A script is a JSON list of
// timed entries (see engine/input/README.md). Times are compared with the realTime passed to Poll
// (minus the origin), which is deterministic under a fixed frame time; every entry whose time has
// come fires at the first Poll at or after it, in file order for equal times.
// Bad entries are logged one line each, naming the script and the entry's index, and skipped.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/IInputSource.h"
#include "engine/input/Touch.h"

namespace Engine {

class ScriptedTimeline : public IInputSource {
public:
    ScriptedTimeline() = default;

    // Larger files are refused unread: a timeline is a few kilobytes, and the path may be an endless device.
    static constexpr std::size_t MaxFileBytes = 16u << 20;

    // Replace the script. False when nothing could be read (missing file, a file over MaxFileBytes,
    // malformed JSON).
    bool LoadFile(const std::string& path);
    bool LoadString(const std::string& json, const std::string& scriptName = "<string>");
    // The control names a script may use (InputBindings::ControlNames); an entry naming another is logged as
    // an unknown control and skipped, as an unknown key is. Empty (the default) accepts every name. Set it
    // before loading.
    void SetKnownControls(std::set<std::string> names) { knownControls = std::move(names); }

    void Poll(Input& input, double realTime) override;

    // Entry times count from this realTime (0 by default), for scripts started mid-run.
    void SetTimeOrigin(double origin) { timeOrigin = origin; }
    // Back to the start; everything the script holds is released at the next Poll.
    void Rewind();

    std::size_t EntryCount() const { return entries.size(); }
    double EndTime() const;  // time of the last entry
    // Every entry has fired and the one-frame presses and taps have been let go.
    bool Finished() const;

private:
    enum class Verb { Press, Hold, Release, Axis, KeyHold, KeyRelease, KeyPress, Touch, Tap };
    struct Entry {
        double t = 0.0;
        int index = 0;  // position in the script, for messages
        Verb verb = Verb::Press;
        std::string name;
        bool hasValue = false;
        float value = 0.0f;
        int touchId = 0;
        TouchPhase phase = TouchPhase::Began;
        glm::vec2 position{0.0f};
    };
    struct ScriptTouch {
        glm::vec2 position{0.0f};
        glm::vec2 lastReported{0.0f};
        TouchPhase phase = TouchPhase::Began;
        bool endNextFrame = false;
    };

    bool Parse(const std::string& json);
    void Fire(const Entry& entry);
    void SetTouch(const Entry& entry, TouchPhase phase);
    void Reject(int index, const std::string& reason) const;

    std::string scriptName;
    std::set<std::string> knownControls;
    std::vector<Entry> entries;
    std::size_t next = 0;
    double timeOrigin = 0.0;
    bool rewound = false;

    std::map<std::string, bool> held;        // buttons: held until released
    std::map<std::string, bool> pressed;     // buttons pressed for this one frame
    std::map<std::string, float> axes;
    std::map<std::string, bool> keysHeld;
    std::map<std::string, bool> keysPressed;
    std::map<int, ScriptTouch> touches;
};

}  // namespace Engine
