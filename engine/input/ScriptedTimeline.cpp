/*
 * Loads a JSON list of timed entries and replays it into Input as a source of its own. Parse
 * checks each entry and sorts the accepted ones by time. Poll first ends what lasted one frame,
 * then fires the entries that are due into state tables and reports those tables. The tables
 * outlive the poll, so a held control is reported again until a release fires. Loading goes
 * through Rewind, which makes the next Poll clear this source's earlier state. Control names are
 * checked while loading, so knownControls must be filled before that.
 */
#include "engine/input/ScriptedTimeline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// Frame times are sums of a fixed step; an entry written at 1.5 must fire on the frame that
// lands on 1.4999999.
constexpr double TimeEpsilon = 1e-6;

// A field that is not listed here gets its entry refused, so a new verb has to be added here as
// well as in Parse and Fire.
constexpr std::array<const char*, 9> EntryFields{"t", "press", "hold", "release", "axis", "value", "key", "touch", "tap"};
constexpr std::array<const char*, 4> TouchFields{"id", "phase", "x", "y"};

// Returns the first field that is neither known nor marked as a comment by an underscore, so one
// misspelled name is enough to refuse an entry.
template <std::size_t N>
std::optional<std::string> UnknownField(const Json& object, const std::array<const char*, N>& known) {
    for (const auto& [field, value] : object.items()) {
        if (field.starts_with("_")) continue;  // comments
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return field == k; })) return field;
    }
    return std::nullopt;
}

// The type test comes first because get would throw for a value that is not a number.
bool FiniteNumber(const Json& value) { return value.is_number() && std::isfinite(value.get<double>()); }

// A finite number as a float without overflowing it; the input layer bounds the value further.
float AsFloat(const Json& value) {
    // Converting a double beyond float's range, such as 1e300, is undefined; it is held at 1e30
    // first. Callers must have checked the value with FiniteNumber.
    return static_cast<float>(std::clamp(value.get<double>(), -1e30, 1e30));
}

std::optional<TouchPhase> PhaseFromName(const std::string& name) {
    if (name == "began") return TouchPhase::Began;
    if (name == "moved") return TouchPhase::Moved;
    if (name == "stationary") return TouchPhase::Stationary;
    if (name == "ended") return TouchPhase::Ended;
    if (name == "canceled") return TouchPhase::Canceled;
    return std::nullopt;
}

bool Live(TouchPhase phase) { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }

}  // namespace

bool ScriptedTimeline::LoadFile(const std::string& path) {
    scriptName = path;
    std::ifstream file(path, std::ios::binary);
    // Read in pieces up to one byte past the limit: pipes and devices have no size to ask for beforehand.
    std::string text;
    std::string piece(64 * 1024, '\0');
    // The test includes the limit itself, because a file of exactly that size may need one more
    // read before the end is noticed. Text can exceed the limit by at most one piece.
    while (file && text.size() <= MaxFileBytes) {
        file.read(piece.data(), piece.size());
        text.append(piece.data(), static_cast<std::size_t>(file.gcount()));
    }
    // Reaching the end of the file is the one good way out of the loop. A file that did not open
    // never sets eof, and neither does a read that breaks off with an error. The old entries are
    // cleared so that an earlier script does not go on playing.
    if (!file.eof() || text.size() > MaxFileBytes) {
        entries.clear();
        Rewind();
        Log::Error("Input timeline '" + path + "' " +
                   (text.size() > MaxFileBytes ? "is larger than " + std::to_string(MaxFileBytes >> 20) + " MiB"
                                               : std::string("could not be read")) +
                   "; nothing to replay.");
        return false;
    }
    return Parse(text);
}

bool ScriptedTimeline::LoadString(const std::string& json, const std::string& name) {
    scriptName = name;
    return Parse(json);
}

// Only logs; the caller has to do the skipping. The index is the entry's place in the JSON list,
// which Entry keeps because sorting changes the order.
void ScriptedTimeline::Reject(int index, const std::string& reason) const {
    Log::Error("Input timeline '" + scriptName + "' entry " + std::to_string(index) + ": " + reason + "; skipped.");
}

bool ScriptedTimeline::Parse(const std::string& json) {
    // Cleared before parsing, so a failed load leaves an empty timeline.
    entries.clear();
    Rewind();
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded()) {
        Log::Error("Input timeline '" + scriptName + "': malformed JSON; nothing to replay.");
        return false;
    }
    // Both a bare list and an object with "entries" are accepted. The assignment takes its
    // argument by value, so the list is copied out before the old root is released.
    if (root.is_object() && root.contains("entries")) root = root["entries"];
    if (!root.is_array()) {
        Log::Error("Input timeline '" + scriptName + "': expected a list of entries; nothing to replay.");
        return false;
    }

    for (std::size_t i = 0; i < root.size(); ++i) {
        const Json& e = root[i];
        const int index = static_cast<int>(i);
        if (!e.is_object()) {
            Reject(index, "not an object");
            continue;
        }
        if (const auto field = UnknownField(e, EntryFields)) {
            Reject(index, "unknown field '" + *field + "'");
            continue;
        }
        // The entry is const, and operator[] on a const object must not be given a missing key.
        // That is why contains comes first, here and in the checks below.
        if (!e.contains("t") || !FiniteNumber(e["t"]) || e["t"].get<double>() < 0.0) {
            Reject(index, "'t' must be a number of seconds, not negative");
            continue;
        }
        Entry entry;
        entry.t = e["t"].get<double>();
        entry.index = index;
        // Called on the spot, so that each failed check can simply return its reason; an empty
        // text means success. A refused entry may be half filled, which does no harm because it is
        // not stored.
        const auto reason = [&]() -> std::string {
            const auto text = [&](const char* field) {
                return e[field].is_string() && !e[field].get<std::string>().empty();
            };
            if (e.contains("key")) {
                if (!text("key")) return "'key' must be a key name";
                entry.name = e["key"].get<std::string>();
                if (!KeyNames::IsKnown(entry.name)) return "unknown key '" + entry.name + "'";
                entry.name = KeyNames::Lower(entry.name);
                // Each contains adds 0 or 1: "hold" alone gives 1, "hold" with "press" gives 2 and
                // is refused.
                const int actions = e.contains("hold") + e.contains("press") + e.contains("release");
                if (actions != 1 || e.contains("value") || e.contains("axis") || e.contains("touch") || e.contains("tap"))
                    return "a key entry needs exactly one of 'hold', 'press', 'release'";
                if (e.contains("hold")) {
                    if (!e["hold"].is_boolean()) return "'hold' of a key must be true or false";
                    // For a key, a hold of false is the same as a release.
                    entry.verb = e["hold"].get<bool>() ? Verb::KeyHold : Verb::KeyRelease;
                } else {
                    const char* action = e.contains("press") ? "press" : "release";
                    // Compares with the JSON value true, so the text "true", the number 1 and
                    // false are all refused.
                    if (e[action] != true) return std::string("'") + action + "' of a key must be true";
                    entry.verb = e.contains("press") ? Verb::KeyPress : Verb::KeyRelease;
                }
                return {};
            }
            const int verbs = e.contains("press") + e.contains("hold") + e.contains("release") + e.contains("axis") +
                              e.contains("touch") + e.contains("tap");
            if (verbs == 0) return "no verb (press, hold, release, axis, key, touch or tap)";
            if (verbs > 1) return "more than one verb";
            // Read before the verbs are looked at, because their checks depend on hasValue.
            if (e.contains("value")) {
                if (!FiniteNumber(e["value"])) return "'value' must be a number";
                entry.hasValue = true;
                entry.value = AsFloat(e["value"]);
            }
            for (const auto& [field, verb] : {std::pair{"press", Verb::Press}, std::pair{"hold", Verb::Hold},
                                              std::pair{"release", Verb::Release}, std::pair{"axis", Verb::Axis}}) {
                if (!e.contains(field)) continue;
                if (!text(field)) return std::string("'") + field + "' must be a control name";
                entry.name = e[field].get<std::string>();
                entry.verb = verb;
                // An empty set of known controls turns this check off.
                if (!knownControls.empty() && !knownControls.count(entry.name))
                    return "unknown control '" + entry.name + "'";
                if (entry.hasValue && (verb == Verb::Press || verb == Verb::Release))
                    return std::string("'") + field + "' takes no 'value'";
                if (verb == Verb::Axis && !entry.hasValue) return "'axis' needs a 'value'";
                return {};
            }
            // The loop above has returned for the control verbs, so only a touch or a tap gets
            // here. From here on hasValue is false and free for its second use below.
            if (entry.hasValue) return "a touch takes no 'value'";
            const bool tap = e.contains("tap");
            const Json& touch = e[tap ? "tap" : "touch"];
            if (!touch.is_object()) return tap ? "'tap' must be an object" : "'touch' must be an object";
            if (const auto field = UnknownField(touch, TouchFields)) return "unknown touch field '" + *field + "'";
            entry.verb = tap ? Verb::Tap : Verb::Touch;
            if (touch.contains("id")) {
                // Only JSON integers pass: 1.0 is read as a floating-point number and refused.
                if (!touch["id"].is_number_integer() || touch["id"].get<int>() < 0) return "touch 'id' must be a whole number, not negative";
                entry.touchId = touch["id"].get<int>();
            } else if (!tap) {
                return "touch needs an 'id'";
            }
            if (tap) {
                if (touch.contains("phase")) return "a tap takes no 'phase'";
                // Set so that the position check below applies to taps too: a tap without "x" and
                // "y" is refused.
                entry.phase = TouchPhase::Began;
            } else {
                const auto phase = touch.contains("phase") && touch["phase"].is_string()
                                       ? PhaseFromName(touch["phase"].get<std::string>())
                                       : std::nullopt;
                if (!phase) return "touch 'phase' must be began, moved, stationary, ended or canceled";
                entry.phase = *phase;
            }
            const bool hasX = touch.contains("x"), hasY = touch.contains("y");
            if (hasX != hasY) return "touch needs both 'x' and 'y' or neither";
            if (hasX && (!FiniteNumber(touch["x"]) || !FiniteNumber(touch["y"]))) return "touch 'x' and 'y' must be numbers";
            if (!hasX && entry.phase == TouchPhase::Began) return "a touch that begins needs 'x' and 'y'";
            entry.hasValue = hasX;  // for touches: whether a position was given
            // Unlike real finger events, which arrive normalized with y down, these coordinates
            // reach Input unconverted.
            if (hasX) entry.position = glm::vec2(AsFloat(touch["x"]), AsFloat(touch["y"]));
            return {};
        }();
        if (!reason.empty()) {
            Reject(index, reason);
            continue;
        }
        entries.push_back(entry);
    }
    // Poll walks the list with an index that only moves forward, so it must be in time order. The
    // stable sort keeps entries with equal times in the order they were written: a release and a
    // hold at 2.0 fire as listed.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.t < b.t; });
    // True means that the list could be read; single entries may still have been refused, and none
    // may be left.
    return true;
}

// Keeps the entries and does not touch timeOrigin, so entries that are already due all fire in the
// next Poll.
void ScriptedTimeline::Rewind() {
    next = 0;
    held.clear();
    pressed.clear();
    axes.clear();
    keysHeld.clear();
    keysPressed.clear();
    touches.clear();
    rewound = true;
}

double ScriptedTimeline::EndTime() const { return entries.empty() ? 0.0 : entries.back().t; }

// Having fired the last entry is not enough: a press still has to be released and a tap still has
// to end, which takes one more Poll. Controls or touches that are held without a release do not
// count.
bool ScriptedTimeline::Finished() const {
    if (next < entries.size()) return false;
    const auto anyPressed = [](const std::map<std::string, bool>& table) {
        return std::any_of(table.begin(), table.end(), [](const auto& entry) { return entry.second; });
    };
    if (anyPressed(pressed) || anyPressed(keysPressed)) return false;
    return std::none_of(touches.begin(), touches.end(), [](const auto& t) { return t.second.endNextFrame; });
}

void ScriptedTimeline::SetTouch(const Entry& entry, TouchPhase phase) {
    auto it = touches.find(entry.touchId);
    const bool down = it != touches.end() && Live(it->second.phase);
    if (phase == TouchPhase::Began) {
        if (down) {
            Reject(entry.index, "touch " + std::to_string(entry.touchId) + " is already down");
            return;
        }
        ScriptTouch touch;
        // Both start at the same point, so the first report shows no movement unless a later entry
        // of the same poll moves the touch.
        touch.position = touch.lastReported = entry.position;
        // A tap has no entry for its end, so the next Poll ends it.
        touch.endNextFrame = entry.verb == Verb::Tap;
        touches[entry.touchId] = touch;
        return;
    }
    if (!down) {
        Reject(entry.index, "touch " + std::to_string(entry.touchId) + " is not down");
        return;
    }
    ScriptTouch& touch = it->second;
    // Without "x" and "y" the touch stays where it is.
    if (entry.hasValue) touch.position = entry.position;
    if (touch.phase == TouchPhase::Began) {
        // A finger is reported as beginning for one whole frame; a later phase waits for the next.
        if (!Live(phase)) touch.endNextFrame = true;
        return;
    }
    touch.phase = phase;
}

void ScriptedTimeline::Fire(const Entry& entry) {
    switch (entry.verb) {
        case Verb::Press: pressed[entry.name] = true; break;
        case Verb::Hold:
            // A hold with a value sets an axis that stays until it is changed or released; without
            // one it holds a button.
            if (entry.hasValue) axes[entry.name] = entry.value;
            else held[entry.name] = true;
            break;
        case Verb::Release:
            // Acts only on names this script has held or set before, so a stray release adds no
            // new control to the reports.
            if (held.contains(entry.name)) held[entry.name] = false;
            if (axes.contains(entry.name)) axes[entry.name] = 0.0f;
            break;
        case Verb::Axis: axes[entry.name] = entry.value; break;
        case Verb::KeyHold: keysHeld[entry.name] = true; break;
        case Verb::KeyRelease: keysHeld[entry.name] = false; break;
        case Verb::KeyPress: keysPressed[entry.name] = true; break;
        case Verb::Touch: SetTouch(entry, entry.phase); break;
        case Verb::Tap: SetTouch(entry, TouchPhase::Began); break;
    }
}

void ScriptedTimeline::Poll(Input& input, double realTime) {
    const int id = SourceId();
    if (rewound) {
        input.ClearSource(id);
        rewound = false;
    }

    // What lasted one frame ends now.
    for (auto& [name, value] : pressed) value = false;
    // Set to false and not erased, so that the release is reported below.
    for (auto& [name, value] : keysPressed) value = false;
    // Must come before the loop, which would turn an ended touch back into a stationary one.
    std::erase_if(touches, [](const auto& t) { return !Live(t.second.phase); });
    for (auto& [fingerId, touch] : touches) {
        touch.phase = touch.endNextFrame ? TouchPhase::Ended : TouchPhase::Stationary;
        touch.endNextFrame = false;
    }

    // A long frame can make several entries due at once. A hold at 1.0 and a release at 1.1 that
    // fire in the same poll are reported only as released, while a press still shows for one
    // frame.
    const double now = realTime - timeOrigin;
    while (next < entries.size() && entries[next].t <= now + TimeEpsilon) Fire(entries[next++]);

    // Works on a copy, so a press does not leak into the held state. The end of a press does not
    // release a button that is held as well: true or false stays true.
    std::map<std::string, bool> buttons = held;
    for (const auto& [name, value] : pressed) buttons[name] = buttons[name] || value;
    for (const auto& [name, value] : buttons) input.SetButton(name, value, id);
    for (const auto& [name, value] : axes) input.SetAxis(name, value, id);
    std::map<std::string, bool> keys = keysHeld;
    for (const auto& [name, value] : keysPressed) keys[name] = keys[name] || value;
    for (const auto& [name, value] : keys) input.SetKey(name, value, id);

    for (auto& [fingerId, touch] : touches) {
        // The movement counts from the last report, so lastReported may only be updated
        // afterwards.
        input.AddTouch(Touch{fingerId, touch.phase, touch.position, touch.position - touch.lastReported});
        touch.lastReported = touch.position;
    }
}

}  // namespace Engine
