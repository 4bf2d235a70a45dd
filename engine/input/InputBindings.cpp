/*
 * Turns a JSON document into lists of bindings between physical inputs and named controls, and
 * merges one such set over another. FromFile reads the text and hands it to FromString, which
 * parses it and lets BindingsParser walk the sections of the root. An entry is checked field by
 * field in a local value and appended only after its last check, so a refused entry leaves nothing
 * behind. Problems are logged and the walk goes on with the next entry or section. ControlNames
 * and Override then work on the finished lists.
 */
#include "engine/input/InputBindings.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/JsonFile.h"
#include "engine/input/KeyNames.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// KeyboardMouseSource compares these names as plain strings with the ones its MouseButtonName
// returns, so both lists must stay the same. The match is exact: "Left" is refused.
bool IsMouseButtonName(const std::string& name) {
    return name == "left" || name == "middle" || name == "right" || name == "x1" || name == "x2";
}

// Keeps references to the source name and to the bindings it fills, so both must outlive it;
// FromString uses it as a temporary inside one statement. It only adds to the lists, so the result
// equals the document's content only when the bindings start out empty.
class BindingsParser {
public:
    BindingsParser(const std::string& sourceName, InputBindings& bindings) : sourceName(sourceName), out(bindings) {}

    void Parse(const Json& root) {
        if (!root.is_object()) {
            Log::Error("Input bindings '" + sourceName + "': the root is not an object; no bindings loaded.");
            return;
        }
        for (const auto& [section, value] : root.items()) {
            if (section.starts_with("_")) continue;  // comments
            // The section name is passed along for the messages, and the callback handles one
            // entry. The controls section passes false as the last argument because its entries
            // are plain strings, which the object check would refuse.
            if (section == "keys") Each(section, value, [&](const Json& e) { return Key(e); });
            else if (section == "keyAxes") Each(section, value, [&](const Json& e) { return KeyAxis(e); });
            else if (section == "mouseButtons") Each(section, value, [&](const Json& e) { return Mouse(e); });
            else if (section == "mouseMotion") Each(section, value, [&](const Json& e) { return Motion(e); });
            else if (section == "gamepad") Gamepad(value);
            else if (section == "controls") Each(section, value, [&](const Json& e) { return Control(e); }, false);
            else Log::Error("Input bindings '" + sourceName + "': unknown section '" + section + "'; skipped.");
        }
    }

private:
    // Each entry parser returns an empty string on success, else the reason it was refused.
    template <typename EntryParser>
    void Each(const std::string& section, const Json& list, EntryParser parse, bool objects = true) {
        if (!list.is_array()) {
            Log::Error("Input bindings '" + sourceName + "': section '" + section + "' is not a list; skipped.");
            return;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The whole test before the question mark decides: parse runs when objects are not
            // required or when this entry is one. Entries are numbered from 0 in the message, so
            // the first one in the file is entry 0.
            const std::string reason = !objects || list[i].is_object() ? parse(list[i]) : "not an object";
            if (!reason.empty())
                Log::Error("Input bindings '" + sourceName + "': " + section + " entry " + std::to_string(i) + ": " +
                           reason + "; skipped.");
        }
    }

    // An absent field, a value that is not text and an empty text all fail alike, and then the
    // value keeps what it held before.
    static bool Text(const Json& entry, const char* field, std::string& value) {
        const auto it = entry.find(field);
        if (it == entry.end() || !it->is_string() || it->get<std::string>().empty()) return false;
        value = it->get<std::string>();
        return true;
    }

    // Absent gives the fallback; present but not a finite number fails.
    static bool Number(const Json& entry, const char* field, float fallback, float& value) {
        const auto it = entry.find(field);
        if (it == entry.end()) {
            value = fallback;
            return true;
        }
        if (!it->is_number() || !std::isfinite(it->get<double>())) return false;
        value = it->get<float>();
        return true;
    }

    // Absent leaves the base bindings; present must name a context.
    static bool Context(const Json& entry, std::string& context) {
        // Absence has to be tested on its own because Text fails for absent and empty fields
        // alike. An empty "context" is therefore refused; the base bindings are chosen by leaving
        // the field out.
        if (!entry.contains("context")) return true;
        return Text(entry, "context", context);
    }

    // Accepts any case and stores the lower-cased form: "Left Shift" becomes "left shift", the
    // spelling KeyNames::FromKeycode gives for events, so that later comparisons match. After a
    // failure the key may already hold the unknown name, so the caller must drop its entry.
    static std::string KeyField(const Json& entry, const char* field, std::string& key) {
        if (!Text(entry, field, key)) return std::string("missing text field '") + field + "'";
        if (!KeyNames::IsKnown(key)) return "unknown key '" + key + "'";
        key = KeyNames::Lower(key);
        return {};
    }

    // Repeated names are kept here; ControlNames merges them later because it builds a set.
    std::string Control(const Json& e) {
        if (!e.is_string() || e.get<std::string>().empty()) return "not a control name";
        out.controls.push_back(e.get<std::string>());
        return {};
    }

    // One key may appear in several entries, for other buttons or other contexts. Nothing here
    // refuses that, and each entry is kept.
    std::string Key(const Json& e) {
        InputBindings::KeyButton b;
        if (auto reason = KeyField(e, "key", b.key); !reason.empty()) return reason;
        if (!Text(e, "button", b.button)) return "missing text field 'button'";
        if (!Context(e, b.context)) return "'context' is not a context name";
        out.keys.push_back(b);
        return {};
    }

    // Both keys are required; an entry with only one of them is refused.
    std::string KeyAxis(const Json& e) {
        InputBindings::KeyAxis b;
        if (!Text(e, "axis", b.axis)) return "missing text field 'axis'";
        if (auto reason = KeyField(e, "negative", b.negative); !reason.empty()) return reason;
        if (auto reason = KeyField(e, "positive", b.positive); !reason.empty()) return reason;
        if (!Context(e, b.context)) return "'context' is not a context name";
        out.keyAxes.push_back(b);
        return {};
    }

    std::string Mouse(const Json& e) {
        InputBindings::MouseButton b;
        if (!Text(e, "mouse", b.mouseButton)) return "missing text field 'mouse'";
        if (!IsMouseButtonName(b.mouseButton)) return "unknown mouse button '" + b.mouseButton + "'";
        if (!Text(e, "button", b.button)) return "missing text field 'button'";
        if (!Context(e, b.context)) return "'context' is not a context name";
        out.mouseButtons.push_back(b);
        return {};
    }

    // Motion bindings carry no context, so mouse movement drives their axes whichever contexts are
    // active. A missing scale counts as 1.
    std::string Motion(const Json& e) {
        InputBindings::MouseMotion b;
        if (!Text(e, "axis", b.axis)) return "missing text field 'axis'";
        if (!Text(e, "direction", b.direction)) return "missing text field 'direction'";
        if (b.direction != "x" && b.direction != "y" && b.direction != "wheel")
            return "unknown direction '" + b.direction + "'";
        if (!Number(e, "scale", 1.0f, b.scale)) return "'scale' is not a number";
        out.mouseMotion.push_back(b);
        return {};
    }

    static std::string PadAxisField(const Json& e, std::string& axis) {
        if (!Text(e, "pad", axis)) return "missing text field 'pad'";
        // SDL is only asked whether it knows the name. The binding keeps the text, not SDL's enum
        // value.
        if (SDL_GameControllerGetAxisFromString(axis.c_str()) == SDL_CONTROLLER_AXIS_INVALID)
            return "unknown gamepad axis '" + axis + "'";
        return {};
    }

    std::string PadButton(const Json& e) {
        InputBindings::PadButton b;
        if (!Text(e, "pad", b.padButton)) return "missing text field 'pad'";
        if (SDL_GameControllerGetButtonFromString(b.padButton.c_str()) == SDL_CONTROLLER_BUTTON_INVALID)
            return "unknown gamepad button '" + b.padButton + "'";
        // For the button a non-empty text is needed, for the key the mere presence of the field
        // counts. Equal flags mean both or neither: "button" with "key" gives true and true and is
        // refused. A key that is present but not text passes this test and is refused by KeyField.
        // An accepted entry thus has exactly one of the two filled, which ControlNames and
        // Override rely on.
        const bool hasButton = Text(e, "button", b.button);
        const bool hasKey = e.contains("key");
        if (hasButton == hasKey) return "needs exactly one of the text fields 'button' and 'key'";
        if (hasKey)
            if (auto reason = KeyField(e, "key", b.key); !reason.empty()) return reason;
        if (!Context(e, b.context)) return "'context' is not a context name";
        out.padButtons.push_back(b);
        return {};
    }

    std::string PadAxis(const Json& e) {
        InputBindings::PadAxis b;
        if (auto reason = PadAxisField(e, b.padAxis); !reason.empty()) return reason;
        if (!Text(e, "axis", b.axis)) return "missing text field 'axis'";
        if (!Number(e, "scale", 1.0f, b.scale)) return "'scale' is not a number";
        if (!Context(e, b.context)) return "'context' is not a context name";
        out.padAxes.push_back(b);
        return {};
    }

    std::string PadAxisButton(const Json& e) {
        InputBindings::PadAxisButton b;
        if (auto reason = PadAxisField(e, b.padAxis); !reason.empty()) return reason;
        if (!Text(e, "button", b.button)) return "missing text field 'button'";
        // Number has to run first, since the range tests read the value it stores. The range
        // leaves out 0 and includes 1: 1.0 passes, 0.0 and 1.5 are refused, and an absent field
        // gives 0.5.
        if (!Number(e, "threshold", 0.5f, b.threshold) || b.threshold <= 0.0f || b.threshold > 1.0f)
            return "'threshold' is not a number in (0, 1]";
        if (!Context(e, b.context)) return "'context' is not a context name";
        out.padAxisButtons.push_back(b);
        return {};
    }

    void Gamepad(const Json& pad) {
        if (!pad.is_object()) {
            Log::Error("Input bindings '" + sourceName + "': section 'gamepad' is not an object; skipped.");
            return;
        }
        for (const auto& [field, value] : pad.items()) {
            if (field.starts_with("_")) continue;
            if (field == "deadZone") {
                // A refused dead zone leaves the optional empty, so PadDeadZone() returns the
                // default and Override keeps the value of the base. The range includes 0 and
                // leaves out 1.
                if (value.is_number() && value.get<double>() >= 0.0 && value.get<double>() < 1.0)
                    out.padDeadZone = value.get<float>();
                else
                    Log::Error("Input bindings '" + sourceName + "': gamepad deadZone is not a number in [0, 1); skipped.");
            } else if (field == "buttons") {
                Each("gamepad buttons", value, [&](const Json& e) { return PadButton(e); });
            } else if (field == "axes") {
                Each("gamepad axes", value, [&](const Json& e) { return PadAxis(e); });
            } else if (field == "axisButtons") {
                Each("gamepad axisButtons", value, [&](const Json& e) { return PadAxisButton(e); });
            } else {
                Log::Error("Input bindings '" + sourceName + "': unknown gamepad field '" + field + "'; skipped.");
            }
        }
    }

    const std::string& sourceName;
    InputBindings& out;
};

// Replaces the entries of `base` whose target is named in `overrides` by the overriding entries.
template <typename Entry, typename TargetOf>
void Replace(std::vector<Entry>& base, const std::vector<Entry>& overrides, TargetOf target) {
    // All matching base entries go before the new ones are added, so several overriding entries
    // for one target all survive. With jump on space, jump on w and fire on f, an override of jump
    // on j gives fire on f, jump on j. The context is not part of the target: overriding a control
    // in one context also drops its base entries in the others.
    std::set<std::string> names;
    for (const Entry& entry : overrides) names.insert(target(entry));
    std::erase_if(base, [&](const Entry& entry) { return names.contains(target(entry)); });
    base.insert(base.end(), overrides.begin(), overrides.end());
}

}  // namespace

// The path doubles as the source name in messages. A failed read returns the same empty bindings
// as a file without entries; only the log tells them apart.
InputBindings InputBindings::FromFile(const std::string& path) {
    std::string text, error;
    if (!JsonFile::ReadText(path, JsonFile::MaxBytes, text, error)) {
        Log::Error("Input bindings '" + path + "' could not be read (" + error + "); no bindings loaded.");
        return {};
    }
    return FromString(text, path);
}

InputBindings InputBindings::FromString(const std::string& json, const std::string& sourceName) {
    InputBindings bindings;
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // that the next test catches.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded()) {
        Log::Error("Input bindings '" + sourceName + "': malformed JSON; no bindings loaded.");
        return bindings;
    }
    BindingsParser(sourceName, bindings).Parse(root);
    return bindings;
}

std::string InputBindings::DefaultPath() { return std::string(GAME_ASSETS_DIR) + "/data/input_bindings.json"; }

std::set<std::string> InputBindings::ControlNames() const {
    std::set<std::string> names(controls.begin(), controls.end());
    for (const auto& b : keys) names.insert(b.button);
    for (const auto& b : keyAxes) names.insert(b.axis);
    for (const auto& b : mouseButtons) names.insert(b.button);
    for (const auto& b : mouseMotion) names.insert(b.axis);
    // A pad button that stands in for a key drives no control and has an empty name here, which
    // must not enter the set.
    for (const auto& b : padButtons)
        if (!b.button.empty()) names.insert(b.button);
    for (const auto& b : padAxes) names.insert(b.axis);
    for (const auto& b : padAxisButtons) names.insert(b.button);
    return names;
}

// Each list is matched on its own: a set that only gives jump a new key leaves the mouse and pad
// bindings of jump in place. The argument must be another object than this one, since Replace
// inserts from one vector into the other.
void InputBindings::Override(const InputBindings& overrides) {
    Replace(keys, overrides.keys, [](const KeyButton& b) { return b.button; });
    Replace(keyAxes, overrides.keyAxes, [](const KeyAxis& b) { return b.axis; });
    Replace(mouseButtons, overrides.mouseButtons, [](const MouseButton& b) { return b.button; });
    Replace(mouseMotion, overrides.mouseMotion, [](const MouseMotion& b) { return b.axis; });
    // Entries that stand in for a key all have an empty button and would count as one target. The
    // prefix tells them apart, so an override for "left shift" replaces only entries with the
    // target "key:left shift".
    Replace(padButtons, overrides.padButtons, [](const PadButton& b) { return b.button.empty() ? "key:" + b.key : b.button; });
    Replace(padAxes, overrides.padAxes, [](const PadAxis& b) { return b.axis; });
    Replace(padAxisButtons, overrides.padAxisButtons, [](const PadAxisButton& b) { return b.button; });
    // Tests whether a value is present, not its size, so an overriding dead zone of 0 takes
    // effect.
    if (overrides.padDeadZone) padDeadZone = overrides.padDeadZone;
    // Listed controls are only added to, never removed.
    for (const auto& c : overrides.controls)
        if (std::find(controls.begin(), controls.end(), c) == controls.end()) controls.push_back(c);
}

}  // namespace Engine
