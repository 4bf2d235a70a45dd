#pragma once
// Named controls (buttons and axes), keyboard keys, pointer and touches as the game reads them.
//
// Frame protocol, driven by the engine loop before anything reads input:
//   BeginFrame(); every source's Poll(); EndFrame();   (or Update(realTime) for all three)
// Sources write their state through SetButton/SetAxis/SetKey with their own id; EndFrame merges
// the sources (held if any source holds, axis of largest magnitude) and resolves the edges of the
// frame. Reads always see the state resolved by the last EndFrame, so every reader in a frame
// sees the same values.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/IInputSource.h"
#include "engine/input/Touch.h"

namespace Engine {

class Input {
public:
    // Contributions written without a source (game code, tests) use this id.
    static constexpr int DirectSourceId = 0;

    void BeginFrame();
    void EndFrame();
    void PollSources(double realTime);
    void Update(double realTime);

    // A source belongs to one Input. Removing it withdraws everything it still holds.
    void AddSource(std::shared_ptr<IInputSource> source);
    void RemoveSource(const std::shared_ptr<IInputSource>& source);
    void ClearSource(int sourceId);
    const std::vector<std::shared_ptr<IInputSource>>& Sources() const { return sources; }

    // Controls. Unknown names read as released / 0. Axes also read as held buttons while non-zero.
    float GetAxis(const std::string& name) const;
    bool GetButton(const std::string& name) const;
    bool GetButtonDown(const std::string& name) const;
    bool GetButtonUp(const std::string& name) const;

    void SetButton(const std::string& name, bool held, int sourceId = DirectSourceId);
    // Every axis value is bounded where it comes in, whatever the source: NaN reads as 0, a stick's deflection
    // is clamped to -1..1 and a movement (pointer motion, wheel, view swipe) to -MaxMovement..MaxMovement.
    static constexpr float MaxMovement = 1000.0f;
    void SetAxis(const std::string& name, float value, int sourceId = DirectSourceId);
    void SetMovementAxis(const std::string& name, float value, int sourceId = DirectSourceId);

    // Binding contexts: named sets of bindings the game switches on and off (see README.md). Device sources
    // read them at their next poll.
    void SetContext(const std::string& name, bool active);
    bool ContextActive(const std::string& name) const { return contexts.count(name) > 0; }
    const std::set<std::string>& ActiveContexts() const { return contexts; }

    // On-screen presentation flags; they do not change what the control reports.
    void SetVisible(const std::string& name, bool visible);
    bool IsVisible(const std::string& name) const;
    // Whether an on-screen control takes over a finger that slides onto it from elsewhere.
    void SetAcceptsSlideIn(const std::string& name, bool accepts);
    bool AcceptsSlideIn(const std::string& name) const;
    // Whether the window shows the pointer's cursor (the application applies it after each frame); shown by default.
    void SetCursorVisible(bool visible) { cursorVisible = visible; }
    bool CursorVisible() const { return cursorVisible; }

    // Keyboard keys by lower-cased SDL key name ("w", "space", "left shift", "f3"); any case is accepted.
    bool GetKey(const std::string& key) const;
    bool GetKeyDown(const std::string& key) const;
    bool GetKeyUp(const std::string& key) const;
    void SetKey(const std::string& key, bool held, int sourceId = DirectSourceId);

    // Pointer in pixels, origin bottom-left, y up. The delta is this frame's movement.
    glm::vec2 MousePosition() const { return mousePosition; }
    glm::vec2 MouseDelta() const { return mouseDelta; }
    void SetMousePosition(glm::vec2 position) { mousePosition = position; }
    void AddMouseDelta(glm::vec2 delta) { mouseDelta += delta; }

    // Touches reported this frame; sources add them during Poll.
    const std::vector<Touch>& Touches() const { return touches; }
    int TouchCount() const { return static_cast<int>(touches.size()); }
    void AddTouch(const Touch& touch) { touches.push_back(touch); }

    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }
    float ScreenDensity() const { return screenDensity; }  // dots per inch; 0 when unknown
    void SetScreen(int width, int height, float density);

private:
    struct Control {
        std::map<int, bool> heldBySource;
        std::map<int, float> axisBySource;
        bool held = false;
        bool wasHeld = false;
        float axis = 0.0f;
    };

    static void Resolve(Control& control);
    static void Withdraw(std::unordered_map<std::string, Control>& table, int sourceId);
    const Control* Find(const std::unordered_map<std::string, Control>& table, const std::string& name) const;
    const Control* FindKey(const std::string& key) const;

    std::vector<std::shared_ptr<IInputSource>> sources;
    int nextSourceId = DirectSourceId + 1;
    std::unordered_map<std::string, Control> controls;
    std::unordered_map<std::string, Control> keys;
    std::unordered_map<std::string, bool> visibility;
    std::unordered_map<std::string, bool> slideIn;
    std::set<std::string> contexts;
    std::vector<Touch> touches;
    glm::vec2 mousePosition{0.0f};
    glm::vec2 mouseDelta{0.0f};
    int screenWidth = 0;
    int screenHeight = 0;
    float screenDensity = 0.0f;
    bool cursorVisible = true;
};

}  // namespace Engine
