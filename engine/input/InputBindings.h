#pragma once
// Which physical input drives which named control. Loaded from data (see engine/input/README.md
// for the format and the default mapping); bad entries are logged one line each and skipped.
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Engine {

struct InputBindings {
    // Button and axis bindings may belong to a binding context ("context"; empty: the base bindings), see
    // README.md.
    struct KeyButton {
        std::string key;     // lower-cased SDL key name
        std::string button;  // control name
        std::string context;
    };
    struct KeyAxis {
        std::string axis;
        std::string negative;  // key giving -1
        std::string positive;  // key giving +1
        std::string context;
    };
    struct MouseButton {
        std::string mouseButton;  // "left", "middle", "right", "x1", "x2"
        std::string button;
        std::string context;
    };
    struct MouseMotion {
        std::string axis;
        std::string direction;  // "x" (right +), "y" (up +) or "wheel" (away from the user +)
        float scale = 1.0f;     // axis value per pixel (per wheel step)
    };
    struct PadButton {
        std::string padButton;  // SDL game controller button name ("a", "leftshoulder", "dpup", ...)
        std::string button;     // control name, or
        std::string key;        // a keyboard key it stands in for (e.g. "left shift")
        std::string context;
    };
    struct PadAxis {
        std::string padAxis;  // SDL game controller axis name ("leftx", "lefty", "righttrigger", ...)
        std::string axis;
        float scale = 1.0f;  // applied after the dead zone; -1 turns the stick's "down is +" around
        std::string context;
    };
    struct PadAxisButton {
        std::string padAxis;
        std::string button;
        float threshold = 0.5f;
        std::string context;
    };

    std::vector<KeyButton> keys;
    std::vector<KeyAxis> keyAxes;
    std::vector<MouseButton> mouseButtons;
    std::vector<MouseMotion> mouseMotion;
    std::vector<PadButton> padButtons;
    std::vector<PadAxis> padAxes;
    std::vector<PadAxisButton> padAxisButtons;
    std::optional<float> padDeadZone;
    // Controls no device binds (on-screen only, or driven by scripts), listed so that naming them is no typo.
    std::vector<std::string> controls;

    // Every control name these bindings know: the listed controls and whatever a binding drives.
    std::set<std::string> ControlNames() const;

    static constexpr float DefaultPadDeadZone = 0.2f;
    float PadDeadZone() const { return padDeadZone.value_or(DefaultPadDeadZone); }

    // Missing or malformed data gives one error line and empty bindings.
    static InputBindings FromFile(const std::string& path);
    static InputBindings FromString(const std::string& json, const std::string& sourceName = "<string>");
    static std::string DefaultPath();  // assets/data/input_bindings.json

    // Rebinding: every control named in `overrides` drops its bindings of the same kind here and
    // takes the overriding ones; everything else stays.
    void Override(const InputBindings& overrides);
};

}  // namespace Engine
