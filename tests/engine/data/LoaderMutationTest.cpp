// Seeded mutations of a small scene (with a template) and of a small input timeline: flipped and inserted bytes,
// truncations, huge and odd numbers, wrong types, removed and duplicated parts, long names, deep nesting. Whatever
// comes out, loading and a few frames of the world never throw, never crash and leave every object's place made
// of numbers; a scene that cannot load says so in one line; the input a timeline produces stays in range.
// A failure names the mutation and prints the document, so it can be turned into a fixture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/input/ScriptedTimeline.h"
#include "tests/engine/data/DataWorld.h"

namespace {

using Json = nlohmann::json;

// A fixed seed gives the same mutations on each run. It must not be zero, nor may Seed + 1,
// because the generator below would then return nothing but zeros.
constexpr uint64_t Seed = 0x5eed2024u;
constexpr int SceneMutations = 1500;
constexpr int TimelineMutations = 3000;

// Must load without an error line, which the scene test checks before mutating anything. The
// quoted word "prop" may appear only as a template id, since that test replaces it by plain text
// search.
const char* BaseScene = R"({"name": "fuzz", "objects": [
  {"name": "Ground", "layer": 20, "position": [0, -0.5, 0], "scale": [40, 1, 40],
   "components": [{"type": "BoxCollider"}, {"type": "NavMeshSource"},
                  {"type": "MeshRenderer", "mesh": "box", "color": "#808080"}]},
  {"name": "Block", "position": [5, 1, 3], "rotation": [0, 30, 0],
   "components": [{"type": "BoxCollider", "size": [2, 2, 2]}, {"type": "NavMeshSource", "area": 1}]},
  {"name": "Crate", "tag": "Vehicle", "position": [0, 3, 0],
   "components": [{"type": "BoxCollider"}, {"type": "Rigidbody", "mass": 20, "drag": 0.1}],
   "children": [{"name": "Handle", "position": [0.6, 0, 0]},
                {"name": "Lamp", "tag": "Lamp", "components": [{"type": "Light", "intensity": 2}]}]},
  {"name": "Ball", "position": [-3, 2, 1],
   "components": [{"type": "SphereCollider", "radius": 0.5}, {"type": "Rigidbody", "mass": 1}]},
  {"name": "Pillar", "position": [3, 1, -4],
   "components": [{"type": "CapsuleCollider", "radius": 0.4, "height": 2}, {"type": "Rigidbody", "isKinematic": true}]},
  {"template": "prop", "name": "Prop 1", "position": [2, 0.5, 2], "set": {"Rigidbody": {"mass": 3}}},
  {"template": "prop", "name": "Prop 2", "position": [-2, 0.5, -2], "rotation": [0, 0, 0, 1]},
  {"name": "Walker", "position": [1, 0.1, -1], "components": [{"type": "NavMeshAgent", "speed": 3}]},
  {"name": "Surface", "components": [{"type": "NavMeshSurface", "agentRadius": 0.4, "tileSize": 32}]},
  {"name": "Smoke", "position": [0, 1, 5], "components": [{"type": "ParticleSystem", "emissionRate": 50,
   "burstCount": 5, "maxParticles": 100, "duration": 0.5, "startSpeed": 2},
   {"type": "LineRenderer", "positions": [[0, 0, 0], [1, 2, 3]], "width": 0.1},
   {"type": "TrailRenderer", "time": 0.5, "width": 0.2}]},
  {"name": "Cam", "components": [{"type": "Camera", "fieldOfView": 60}]},
  {"name": "Rig", "components": [{"type": "OrbitCamera", "anchor": "/Crate", "camera": "/Cam", "distance": 5}]}]})";

// Both props of the base scene use this template, and Prop 1 overrides its mass of 2 with 3, so
// damage here also meets the code that applies overrides.
const char* BaseTemplate = R"({"name": "Prop", "components": [{"type": "BoxCollider", "size": [0.5, 0.5, 0.5]},
  {"type": "Rigidbody", "mass": 2}], "children": [{"name": "Top", "position": [0, 0.5, 0]}]})";

// Entries are 0.02 seconds apart, the step of the frames in the timeline test, and the last is at
// 0.2. Touch 0 begins, moves and ends in order, so removing or changing one entry leaves a broken
// sequence to cope with.
const char* BaseTimeline = R"([{"t": 0, "hold": "VerticalJoystick", "value": 1}, {"t": 0.02, "press": "JumpButton"},
  {"t": 0.04, "axis": "Mouse X", "value": 0.5}, {"t": 0.06, "key": "left shift", "hold": true},
  {"t": 0.08, "touch": {"id": 0, "phase": "began", "x": 100, "y": 200}},
  {"t": 0.1, "touch": {"id": 0, "phase": "moved", "x": 120, "y": 210}}, {"t": 0.12, "touch": {"id": 0, "phase": "ended"}},
  {"t": 0.14, "tap": {"id": 1, "x": 5, "y": 5}}, {"t": 0.16, "release": "VerticalJoystick"},
  {"t": 0.18, "key": "left shift", "release": true}, {"t": 0.2, "hold": "HorizontalJoystick", "value": -0.5}])";

// A small generator of our own, so that every platform draws the same mutations.
class Rng {
public:
    // The seed must not be zero; see Next.
    explicit Rng(uint64_t seed) : state(seed) {}
    // A 64-bit xorshift. Shifts and exclusive-ors turn zero into zero, while any other state never
    // reaches it. Unsigned arithmetic wraps the same way on each platform, which the standard
    // library's distributions do not promise.
    uint64_t Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    // Zero for an empty range avoids a division by zero, but it is not a valid index then, so
    // callers check for emptiness before using the result to index.
    size_t Below(size_t n) { return n == 0 ? 0 : static_cast<size_t>(Next() % n); }
    // The list must not be empty, and the result refers into it, so it must not outlive the list.
    template <class T>
    const T& Pick(const std::vector<T>& list) { return list[Below(list.size())]; }

private:
    uint64_t state;
};

// Every value of a document, the root included, for picking one to change.
void Collect(Json& node, std::vector<Json*>& out) {
    // The pointers lead into the tree itself. Assigning to a node destroys what was below it, and
    // growing or shrinking an array may move its elements, so the list is good for one change and
    // must be collected again after it.
    out.push_back(&node);
    if (node.is_structured())
        for (auto& child : node) Collect(child, out);
}

Json OddNumber(Rng& rng) {
    // The values sit around the edges of the types a field may have: 1e39 fits a double but not a
    // float, 1e-45 is near the smallest float, and 2147483648 and 4294967296 are 2^31 and 2^32.
    // They are all finite, because dump writes NaN and infinity as null.
    static const std::vector<double> numbers = {1e30, -1e30, 3.4e38, -3.4e38, 1e39, 1e300, -1e300, 2147483648.0,
                                                4294967296.0, 9.3e18, -9.3e18, 1e-45, 0.0, -0.0, 0.5, -1.0, 255.0,
                                                65536.0, 123456789.0, 1e9};
    // One draw in four gives the largest unsigned 64-bit number, kept as an integer so that it
    // takes another path through the reader than a double does. The next line takes 3 in 16 for
    // signed integers, leaving 9 in 16 for the list.
    if (rng.Below(4) == 0) return Json(static_cast<uint64_t>(18446744073709551615ull));
    if (rng.Below(4) == 0) return Json(static_cast<int64_t>(rng.Below(2) ? 2147483648ll : -9223372036854775807ll));
    return Json(rng.Pick(numbers));
}

// The value is wrong for most fields, not for certain: "text" in place of a name is still a valid
// name, and such a mutant should simply load.
Json WrongValue(Rng& rng) {
    switch (rng.Below(7)) {
        case 0: return Json("text");
        case 1: return Json::array();
        case 2: return Json::object();
        case 3: return Json(nullptr);
        case 4: return Json(true);
        // Two numbers are an array of the right kind but too short for a position or a scale.
        case 5: return Json::array({1, 2});
        default: return OddNumber(rng);
    }
}

std::string OddString(Rng& rng) {
    static const std::vector<std::string> strings = {"", "../templates/prop", "/", "/Crate/Handle", "prop",
                                                     "a/b/c", "\\", "..", "#", "Vehicle", "NoSuchTag", "box"};
    // One draw in three is a very long string, of 300 or 5000 characters, to test limits on ids
    // and names.
    if (rng.Below(3) == 0) return std::string(rng.Below(2) ? 300 : 5000, 'x');
    // The length is given because the constructor would otherwise stop at the nul after three
    // characters: 3 + 1 + 6 = 10.
    if (rng.Below(5) == 0) return std::string("nul\0inside", 10);
    return rng.Pick(strings);
}

Json DeepChain(int depth) {
    // Built from the inside out, so the result holds depth + 1 objects: a depth of 10 gives ten
    // named d and the leaf.
    Json leaf = {{"name", "leaf"}};
    for (int i = 0; i < depth; ++i) leaf = Json{{"name", "d"}, {"children", Json::array({leaf})}};
    return leaf;
}

// One change to the tree; its description goes into failure messages.
std::string MutateTree(Json& doc, Rng& rng, bool scene) {
    // Collected afresh for each change, since the one before may have replaced or moved nodes.
    std::vector<Json*> nodes;
    Collect(doc, nodes);
    Json& node = *nodes[rng.Below(nodes.size())];
    // Cases 0 and 1 share a body, so odd numbers are twice as likely as any other change.
    switch (rng.Below(9)) {
        case 0:
        case 1: {
            // A number where there was one, or anywhere.
            std::vector<Json*> numbers;
            for (Json* n : nodes)
                if (n->is_number()) numbers.push_back(n);
            // Without a number in the document, the node picked above is overwritten whatever it
            // is, even the root.
            Json& target = numbers.empty() ? node : *numbers[rng.Below(numbers.size())];
            target = OddNumber(rng);
            return "odd number " + target.dump();
        }
        case 2: node = WrongValue(rng); return "wrong type " + node.dump();
        case 3:
            if (node.is_object() && !node.empty()) {
                auto it = node.begin();
                std::advance(it, static_cast<long>(rng.Below(node.size())));
                // The key is copied because it.key() refers to the element about to be erased, and
                // the description needs it afterwards.
                const std::string key = it.key();
                node.erase(key);
                return "removed '" + key + "'";
            }
            if (node.is_array() && !node.empty()) {
                node.erase(rng.Below(node.size()));
                return "removed an element";
            }
            // Scalars and empty containers end up here and the document stays as it is; another
            // change of the same mutant may still alter it.
            return "nothing to remove";
        case 4: {
            // A copy of one part of the document somewhere else.
            Json copy = *nodes[rng.Below(nodes.size())];
            // The copy was made before the node is touched, because the part picked may be the
            // node itself, its parent or its child. An object loses the children it had, and a
            // scalar takes neither branch.
            if (node.is_array()) node.push_back(copy);
            else if (node.is_object()) node["children"] = Json::array({copy});
            return "duplicated a part";
        }
        case 5: {
            std::vector<Json*> strings;
            for (Json* n : nodes)
                if (n->is_string()) strings.push_back(n);
            if (strings.empty()) return "no string";
            *strings[rng.Below(strings.size())] = OddString(rng);
            return "odd string";
        }
        case 6: {
            // Objects inside objects: within the loader's limits, beyond the hierarchy's, beyond the reader's.
            static const std::vector<int> depths = {10, 63, 64, 65, 120, 300};
            // A depth of 120 under a top-level object makes 4 + 240 + 1 = 245 levels of JSON,
            // within the reader's 256 but beyond the hierarchy's 64 objects. A depth of 300
            // exceeds both.
            const int depth = rng.Pick(depths);
            if (scene && node.is_object()) node["children"] = Json::array({DeepChain(depth)});
            else {
                // Outside scene objects the value keeps its content but is wrapped in that many
                // arrays. It works on a copy, so the node is replaced once, at the end.
                Json wrapped = node;
                for (int i = 0; i < depth; ++i) wrapped = Json::array({wrapped});
                node = wrapped;
            }
            return "nested " + std::to_string(depth) + " deep";
        }
        case 7:
            if (scene && node.is_object()) {
                // In a mutated template "prop" means the intact original, as the mutant is saved
                // under an id of its own; this adds nesting, not a loop.
                node["template"] = rng.Below(2) ? "prop" : OddString(rng);
                // Cut to 20 characters because an odd string can be 5000 long.
                return "template " + node["template"].get<std::string>().substr(0, 20);
            }
            // A well-formed timeline entry, so the odd time and value get past the shape checks.
            // Braced lists are evaluated from left to right, which keeps the order of the draws
            // fixed.
            node = Json::object({{"t", OddNumber(rng)}, {"axis", "Mouse X"}, {"value", OddNumber(rng)}});
            return "entry with odd numbers";
        default:
            if (node.is_array() && node.size() == 3) {
                // Changing one component of three leaves the others plausible, so a check that
                // looks at just the first number would miss it.
                node[rng.Below(3)] = OddNumber(rng);
                return "odd vector " + node.dump();
            }
            node = Json::array({OddNumber(rng), OddNumber(rng), OddNumber(rng)});
            return "odd vector";
    }
}

// Byte-level damage to the text.
std::string MutateText(std::string& text, Rng& rng) {
    // The index drawn next has to exist for the bit flip.
    if (text.empty()) return "empty";
    const size_t at = rng.Below(text.size());
    switch (rng.Below(4)) {
        // A flipped bit can give broken UTF-8, a control character or a changed digit that still
        // parses. Truncating at 0 leaves an empty file.
        case 0: text[at] = static_cast<char>(text[at] ^ (1 << rng.Below(8))); return "flipped a bit at " + std::to_string(at);
        case 1: text.resize(at); return "truncated at " + std::to_string(at);
        case 2: text.insert(at, 1, static_cast<char>(rng.Below(256))); return "inserted a byte at " + std::to_string(at);
        // 1e400 is too large for a double, so the tree cannot hold it and it has to be inserted as
        // text. The other insertion opens five brackets that nothing closes.
        default: text.insert(at, rng.Below(2) ? "1e400" : "[[[[{"); return "inserted text at " + std::to_string(at);
    }
}

struct Mutant {
    std::string text;
    std::string description;
};

Mutant Mutate(const Json& base, Rng& rng, bool scene) {
    // Working on a copy keeps damage from piling up over the iterations.
    Json doc = base;
    Mutant m;
    const size_t changes = 1 + rng.Below(3);
    for (size_t i = 0; i < changes; ++i) m.description += MutateTree(doc, rng, scene) + "; ";
    // dump throws on invalid UTF-8, so the damage to bytes must come after it, never before.
    m.text = doc.dump();
    if (rng.Below(4) == 0) m.description += MutateText(m.text, rng);
    return m;
}

std::string Excerpt(const std::string& text) { return text.size() <= 2000 ? text : text.substr(0, 2000) + "..."; }

TEST(LoaderMutation, MutatedScenesAndTemplatesNeverBreakTheGame) {
    // One world serves the whole run, so anything a bad scene leaves behind is carried into the
    // loads that follow.
    DataTests::DataWorld w;
    w.Write("templates/prop.json", BaseTemplate);
    {
        // The inner block ends this capture before the loop opens its own. If the undamaged scene
        // logged errors, the results below would say nothing about the mutations.
        Engine::LogCapture log;
        ASSERT_TRUE(w.Load(BaseScene));
        w.Run(3);
        ASSERT_TRUE(log.Texts(Engine::LogLevel::Error).empty()) << ::testing::PrintToString(log.Texts(Engine::LogLevel::Error));
    }
    const Json scene = Json::parse(BaseScene);
    const Json prop = Json::parse(BaseTemplate);
    // The generator runs on through the loop, so mutation i depends on the draws before it. To see
    // it again, run from the start or use the text printed on failure.
    Rng rng(Seed);
    // More than half of the loads, over 750 of 1500, must succeed; a loader that refused
    // everything would otherwise pass.
    int loaded = 0;
    for (int i = 0; i < SceneMutations; ++i) {
        // One in five mutates the template instead, which both props of the scene instantiate.
        const bool templateMutant = rng.Below(5) == 0;
        const Mutant m = Mutate(templateMutant ? prop : scene, rng, true);
        const std::string what = "mutation " + std::to_string(i) + (templateMutant ? " of the template: " : ": ") +
                                 m.description + "\n" + Excerpt(m.text);
        // Templates are read once: a mutated one gets an id of its own.
        std::string text = m.text;
        if (templateMutant) {
            const std::string id = "prop" + std::to_string(i);
            w.Write("templates/" + id + ".json", m.text);
            text = BaseScene;
            // Six characters are replaced, the quotes included. The new id, such as "prop7", has
            // no quote right after prop, so the search does not find it again and goes on to the
            // second prop.
            for (size_t at = text.find("\"prop\""); at != std::string::npos; at = text.find("\"prop\"", at + 1))
                text.replace(at, 6, "\"" + id + "\"");
        }
        Engine::LogCapture log;
        try {
            const bool ok = w.Load(text);
            if (ok) {
                ++loaded;
                w.Run(2);
            } else {
                // A loaded scene may log several errors, as a mutant can hold up to three changes
                // or more damaged objects. A refused one must say so exactly once.
                ASSERT_EQ(log.Texts(Engine::LogLevel::Error).size(), 1u) << what;
            }
        } catch (const std::exception& e) {
            // Caught here so that the failure shows the mutation and its text, which the
            // framework's own report of an exception would lack.
            FAIL() << "exception " << e.what() << " in " << what;
        }
        std::string offender;
        // Checked after a refused load as well, when the world should still hold a usable scene.
        ASSERT_TRUE(w.AllFinite(&offender)) << offender << " in " << what;
    }
    // The mutations are mostly survivable damage, not just files that fail to parse.
    EXPECT_GT(loaded, SceneMutations / 2);
}

TEST(LoaderMutation, MutatedTimelinesNeverGiveInputOutOfRange) {
    const std::set<std::string> controls =
        Engine::InputBindings::FromFile(Engine::InputBindings::DefaultPath()).ControlNames();
    const Json base = Json::parse(BaseTimeline);
    Rng rng(Seed + 1);
    // It lives outside the loop and is cleared after each mutation, so the lines of 3000 documents
    // do not pile up.
    Engine::LogCapture log;  // the bad entries' lines, kept off the test output
    for (int i = 0; i < TimelineMutations; ++i) {
        const Mutant m = Mutate(base, rng, false);
        const std::string what = "mutation " + std::to_string(i) + ": " + m.description + "\n" + Excerpt(m.text);
        // A new input and timeline for each mutation, so a control held by one document cannot
        // leak into the next.
        Engine::Input input;
        auto timeline = std::make_shared<Engine::ScriptedTimeline>();
        timeline->SetKnownControls(controls);
        input.AddSource(timeline);
        try {
            // No result is checked: a document that cannot be read must still leave the axes in
            // range during the frames below.
            timeline->LoadString(m.text, "mutant.json");
            // Frames run from 0 to 0.28 seconds, past the last entry of the base at 0.2, so
            // releases and the end of the timeline are covered too.
            for (int frame = 0; frame < 15; ++frame) {
                input.Update(frame * 0.02);
                for (const std::string& name : controls) {
                    const float v = input.GetAxis(name);
                    ASSERT_TRUE(std::isfinite(v) && std::fabs(v) <= 1.0f) << name << " = " << v << " in " << what;
                }
                // Touch positions have no upper bound here; they and their movement must only be
                // finite, even if a mutation moved a touch by a huge distance.
                for (const Engine::Touch& t : input.Touches())
                    ASSERT_TRUE(std::isfinite(t.position.x) && std::isfinite(t.position.y) &&
                                std::isfinite(t.deltaPosition.x) && std::isfinite(t.deltaPosition.y))
                        << what;
            }
        } catch (const std::exception& e) {
            FAIL() << "exception " << e.what() << " in " << what;
        }
        log.Clear();
    }
}

}  // namespace
