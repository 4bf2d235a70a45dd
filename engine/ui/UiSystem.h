#pragma once
// The widget kit's system: lays out every canvas, turns the frame's pointer and touches into widget events and
// touch-control input, and draws the widgets with Dear ImGui after the 3D pass (window mode only).
//
// Input handling runs once per frame, early (see Canvas). Touches go first to the on-screen touch controls;
// the rest, and the mouse (held while the control named by PointerButton() is held, or in a window while its left
// button is down), become pointer events on
// the topmost widget under them. Touch controls write their buttons and axes into Input with this system's source
// id; like every source, what they write reads from the next frame on.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiSpriteTable.h"

struct ImDrawData;

namespace Engine {

class Canvas;
class GameObject;
class Input;
class TouchControl;
class UiRenderer;
class UiGlRenderer;
class World;

class UiSystem final : public EngineSystem {
public:
    UiSystem();
    ~UiSystem() override;

    // Connects to the world's Input (as a source) and remembers whether a window may exist.
    void Install(World& world, bool headless);

    int Priority() const override { return 100; }
    void OnLateFrame(World& world) override;
    void OnRender(World& world) override;
    void OnSceneUnloading(World& world) override;

    // Runs the frame's input handling if it has not run yet this frame.
    void ProcessInput(World& world);

    // Every widget object of the active canvases in drawing order (bottom first), for the given screen.
    std::vector<UiNode> Layout(World& world) const;
    // The canvases to lay out: each enabled canvas on an active object adds itself and leaves when disabled or
    // destroyed (the layout never searches the scene).
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    size_t CanvasCount() const { return canvases.size(); }
    // Topmost widget that takes the pointer at a screen point (touch controls excluded); nullptr when none.
    GameObject* HitTest(World& world, Vec2 screen) const;
    // Screen size used for layout: Input's, or 1280 x 720 while it is unknown.
    static void ScreenSize(const Input& input, int& width, int& height);

    // The object of the button being clicked (while its handlers run) or clicked last.
    GameObject* ClickedObject() const { return clicked.Get(); }
    void SetClickedObject(GameObject* object) { clicked.Reset(object); }

    // Name of the Input control that holds the mouse pointer down.
    const std::string& PointerButton() const { return pointerButton; }
    void SetPointerButton(const std::string& name) { pointerButton = name; }
    int InputSourceId() const { return sourceId; }

    // Fonts and sprites.
    void NoteText(const std::string& text);
    void SetFontPath(const std::string& path);
    UiRenderer& Renderer();
    UiSpriteTable& Sprites() { return sprites; }

    // Builds the frame's draw lists (no GL needed); valid until the next build.
    ImDrawData* BuildDrawData(World& world, int width, int height);

private:
    struct Pointer {
        Ref<GameObject> press;   // receives up
        Ref<GameObject> click;   // receives the click if released over it
        Ref<GameObject> drag;
        Vec2 pressPosition{0.0f};
        Vec2 last{0.0f};
        bool down = false;
    };
    struct Finger {
        Ref<TouchControl> control;  // empty: free (not on a control)
        bool pointer = false;       // also a widget pointer
    };

    void ProcessTouchControls(World& world, Input& input, const std::vector<UiNode>& nodes);
    void PointerDown(World& world, int id, Vec2 position, const std::vector<UiNode>& nodes);
    void PointerMove(World& world, int id, Vec2 position, const std::vector<UiNode>& nodes);
    void PointerUp(World& world, int id, Vec2 position, bool canceled, const std::vector<UiNode>& nodes);
    GameObject* HitTestNodes(const std::vector<UiNode>& nodes, Vec2 screen) const;
    std::vector<UiNode> LayoutFor(World& world, int width, int height) const;
    void WriteControls(Input& input, std::map<std::string, bool> buttons, std::map<std::string, float> axes,
                       const std::set<std::string>& movement = {});

    std::string pointerButton = "UiPointer";
    int sourceId = -1;
    bool headless = true;
    int processedFrame = -1;
    bool mouseHeld = false;
    Ref<GameObject> clicked;
    std::vector<Ref<Canvas>> canvases;
    std::map<int, Pointer> pointers;
    std::map<int, Finger> fingers;
    std::set<std::string> writtenButtons;
    std::set<std::string> writtenAxes;
    UiSpriteTable sprites;
    std::unique_ptr<UiRenderer> renderer;
    std::unique_ptr<UiGlRenderer> gl;
    bool glFailed = false;
    bool fontUploaded = false;
    std::set<std::string> pendingText;  // texts seen before the renderer exists
};

}  // namespace Engine
