/*
 * Flattens the active canvases into a list of nodes in drawing order, then reads that list
 * forwards to draw and backwards to find what lies under a point. ProcessInput works on one such
 * layout per frame: ProcessTouchControls first claims fingers for controls and writes their state
 * into Input, then the unclaimed fingers and the mouse go through PointerDown, PointerMove and
 * PointerUp. The fingers map says what owns a touch and the pointers map what a press hit, and
 * both last across frames. OnLateFrame drops them when no input pass ran that frame. OnRender lays
 * out again and draws.
 */
#include "engine/ui/UiSystem.h"

#include <SDL2/SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/AssetDatabase.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchControl.h"
#include "engine/ui/UiGlRenderer.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRenderer.h"

namespace Engine {

namespace {

// Gives the widget kit its own source id in Input; what it reports is written as the frame's touches are handled.
class WidgetInputSource final : public IInputSource {
public:
    void Poll(Input&, double) override {}
};

// A component that is not a Behaviour has no enabled state and counts as live.
bool Live(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    return !b || b->IsActiveAndEnabled();
}

// Climbs from the hit object to the nearest one with a live handler of type I, so a press on a
// label inside a button reaches the button. The object holding a Canvas is still checked, but the
// climb ends there.
template <class I>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* go = from; go; go = go->ParentObject()) {
        for (const auto& c : go->Components())
            if (dynamic_cast<I*>(c.get()) && Live(c.get())) return go;
        if (go->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

template <class I, class F>
void Send(GameObject* go, F&& fn) {
    if (!go) return;
    // Iterates over a copy, because a handler may add or remove components on this object. Live is
    // asked just before each call, so a component disabled by an earlier handler is skipped.
    const auto components = go->Components();
    for (const auto& c : components)
        if (auto* h = dynamic_cast<I*>(c.get()); h && Live(c.get())) fn(*h);
}

// The result points into the vector, so it is good only as long as that layout. It is null for an
// object that was not laid out, and an event can therefore carry no node.
const UiNode* NodeOf(const std::vector<UiNode>& nodes, const GameObject* go) {
    for (const UiNode& n : nodes)
        if (n.object == go) return &n;
    return nullptr;
}

bool TakesPointer(GameObject& go) {
    for (const auto& c : go.Components()) {
        Component* comp = c.get();
        if (dynamic_cast<TouchControl*>(comp)) return false;
        if (!Live(comp)) continue;
        if (auto* g = dynamic_cast<Graphic*>(comp)) {
            if (g->raycastTarget) return true;
            // A graphic with raycastTarget off does not count here even if it also implements a
            // pointer handler; another component on the object may still take the pointer.
            continue;
        }
        if (dynamic_cast<IPointerDownHandler*>(comp) || dynamic_cast<IPointerUpHandler*>(comp) ||
            dynamic_cast<IPointerClickHandler*>(comp) || dynamic_cast<IDragHandler*>(comp))
            return true;
    }
    return false;
}

// Appends the object before its children, depth first, so children draw over their parent and
// later siblings over earlier ones. An inactive object ends its whole branch. A nested canvas is
// walked as an ordinary object, with the outer canvas and its scale.
void Walk(GameObject& go, const UiRect& parent, Canvas& canvas, float scale, const Input& input, std::vector<UiNode>& out) {
    if (!go.ActiveInHierarchy()) return;
    for (auto* control : go.GetComponents<TouchControl>())
        if (control->IsEnabled() && !input.IsVisible(control->ControlName())) return;  // hidden with its children
    UiNode node;
    node.object = &go;
    node.canvas = &canvas;
    node.canvasScale = scale;
    const Transform& t = go.GetTransform();
    if (auto* rt = go.GetComponent<RectTransform>()) {
        node.rect = rt->Layout(parent, scale);
        node.pivotPoint = rt->PivotPoint(node.rect);
    } else {
        // Without a RectTransform the object takes its parent's whole area, so plain grouping
        // objects do not disturb the layout of their children.
        node.rect = parent;
        node.pivotPoint = parent.Center();
    }
    if (!go.GetComponent<Canvas>()) {
        float z = t.LocalEulerAngles().z;
        // Brings angles above 180 into the negative range: 350 becomes -10, while 180 stays 180.
        // Objects with a Canvas skip this block and keep the node's default rotation and scale.
        node.rotation = z > 180.0f ? z - 360.0f : z;
        node.scale = Vec2(t.LocalScale().x, t.LocalScale().y);
    }
    const UiRect rect = node.rect;
    out.push_back(node);
    for (GameObject* child : go.ChildObjects()) Walk(*child, rect, canvas, scale, input, out);
}

}  // namespace

UiSystem::UiSystem() = default;
// Defined here because the unique_ptr members need the complete UiRenderer and UiGlRenderer types,
// which the header only declares.
UiSystem::~UiSystem() = default;

// Can be called again: AddCanvas ignores a canvas it already has, and the sourceId check keeps a
// second source from being added.
void UiSystem::Install(World& world, bool isHeadless) {
    headless = isHeadless;
    // Canvases enabled before the system came.
    for (Canvas* c : world.FindObjectsOfType<Canvas>())
        if (c->IsActiveAndEnabled()) AddCanvas(*c);
    if (sourceId < 0) {
        auto source = std::make_shared<WidgetInputSource>();
        world.Slot<Input>().AddSource(source);
        sourceId = source->SourceId();
    }
}

// Created on first use. Texts noted before that are handed over at once, so their characters are
// known before the renderer is asked for its font.
UiRenderer& UiSystem::Renderer() {
    if (!renderer) {
        renderer = std::make_unique<UiRenderer>();
        for (const auto& t : pendingText) renderer->NoteText(t);
        pendingText.clear();
    }
    return *renderer;
}

void UiSystem::NoteText(const std::string& text) {
    if (renderer) renderer->NoteText(text);
    else if (!text.empty()) pendingText.insert(text);
}

void UiSystem::SetFontPath(const std::string& path) { Renderer().SetFontPath(path); }

void UiSystem::ScreenSize(const Input& input, int& width, int& height) {
    // Each side falls back on its own, so a known width with an unknown height gives that width by
    // 720.
    width = input.ScreenWidth() > 0 ? input.ScreenWidth() : 1280;
    height = input.ScreenHeight() > 0 ? input.ScreenHeight() : 720;
}

std::vector<UiNode> UiSystem::Layout(World& world) const {
    int w = 0, h = 0;
    ScreenSize(world.Slot<Input>(), w, h);
    return LayoutFor(world, w, h);
}

void UiSystem::AddCanvas(Canvas& canvas) {
    for (auto& r : canvases)
        if (r.Get() == &canvas) return;
    canvases.emplace_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    // Also sweeps out references whose canvas is already gone.
    std::erase_if(canvases, [&](const Ref<Canvas>& r) { return !r || r.Get() == &canvas; });
}

// Collects the outermost canvases, sorts them and walks each one into a single list. A higher
// sortOrder comes later in the list, so it is drawn on top and hit first.
std::vector<UiNode> UiSystem::LayoutFor(World& world, int w, int h) const {
    const Input& input = world.Slot<Input>();
    std::vector<Canvas*> roots;
    for (const auto& r : canvases) {
        Canvas* c = r.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        GameObject* parent = c->GetGameObject().ParentObject();
        if (parent && parent->GetComponentInParent<Canvas>()) continue;  // laid out with its outer canvas
        roots.push_back(c);
    }
    // By sort order, and in creation order among equals (by object, then by place on the object).
    auto place = [](const Canvas* c) {
        const auto& comps = c->GetGameObject().Components();
        for (size_t i = 0; i < comps.size(); ++i)
            if (comps[i].get() == c) return i;
        return comps.size();
    };
    // The last two keys make the order independent of how canvases were added, which changes as
    // they are disabled and enabled again.
    std::sort(roots.begin(), roots.end(), [&](const Canvas* a, const Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        const uint64_t ia = a->GetGameObject().GetInstanceID(), ib = b->GetGameObject().GetInstanceID();
        if (ia != ib) return ia < ib;
        return place(a) < place(b);
    });
    std::vector<UiNode> nodes;
    const UiRect screen{Vec2(0.0f), Vec2(static_cast<float>(w), static_cast<float>(h))};
    for (Canvas* c : roots)
        Walk(c->GetGameObject(), screen, *c, c->ScaleFor(w, h, input.ScreenDensity()), input, nodes);
    return nodes;
}

// Goes from the last drawn node to the first. A node that contains the point but does not take the
// pointer lets it through to what lies beneath.
GameObject* UiSystem::HitTestNodes(const std::vector<UiNode>& nodes, Vec2 p) const {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (it->Contains(p) && TakesPointer(*it->object)) return it->object;
    return nullptr;
}

GameObject* UiSystem::HitTest(World& world, Vec2 screen) const { return HitTestNodes(Layout(world), screen); }

void UiSystem::PointerDown(World& world, int id, Vec2 position, const std::vector<UiNode>& nodes) {
    Pointer& p = pointers[id];
    // Recorded even when nothing is hit, so a press on empty space keeps empty targets and cannot
    // click a widget it is later released over.
    p = Pointer{};
    p.down = true;
    p.pressPosition = p.last = position;
    GameObject* hit = HitTestNodes(nodes, position);
    if (!hit) return;
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    GameObject* click = FindHandler<IPointerClickHandler>(hit);
    GameObject* drag = FindHandler<IDragHandler>(hit);
    // A widget that handles clicks but not presses still becomes the press target, so it is the
    // one offered the up event. All targets are stored before the handler runs.
    p.press.Reset(down ? down : click);
    p.click.Reset(click);
    p.drag.Reset(drag);
    PointerEvent e{id, position, Vec2(0.0f), position, NodeOf(nodes, down)};
    Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void UiSystem::PointerMove(World& world, int id, Vec2 position, const std::vector<UiNode>& nodes) {
    auto it = pointers.find(id);
    if (it == pointers.end() || !it->second.down) return;
    Pointer& p = it->second;
    const Vec2 delta = position - p.last;
    // A finger or mouse that stays put sends no drag event.
    if (delta == Vec2(0.0f)) return;
    p.last = position;
    // The drag target was fixed at the press, so it keeps receiving moves after the pointer has
    // left its area.
    if (GameObject* drag = p.drag.Get()) {
        PointerEvent e{id, position, delta, p.pressPosition, NodeOf(nodes, drag)};
        Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
    }
}

// Ends a press: the up event goes to the pressed object wherever the release happens, and a click
// may follow it. A canceled release sends the up event without the click, so widgets can still
// leave their pressed state.
void UiSystem::PointerUp(World& world, int id, Vec2 position, bool canceled, const std::vector<UiNode>& nodes) {
    auto it = pointers.find(id);
    if (it == pointers.end()) return;
    Pointer p = it->second;
    pointers.erase(it);
    if (!p.down) return;
    if (position != p.last) PointerMove(world, id, position, nodes);
    const Vec2 delta = position - p.last;
    if (GameObject* press = p.press.Get()) {
        PointerEvent e{id, position, delta, p.pressPosition, NodeOf(nodes, press)};
        Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    }
    if (canceled) return;
    // Read after the up handlers have run, so a click target they destroyed is not clicked.
    GameObject* click = p.click.Get();
    if (!click) return;
    // Only a release over the same widget that was pressed clicks it.
    GameObject* over = HitTestNodes(nodes, position);
    if (!over || FindHandler<IPointerClickHandler>(over) != click) return;
    PointerEvent e{id, position, delta, p.pressPosition, NodeOf(nodes, click)};
    Send<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
}

// Matches fingers to controls in three steps: update each current touch, release fingers that are
// no longer listed, then gather what the shown controls report and write it to Input. Candidates
// hold pointers into nodes, which must not change during the call.
void UiSystem::ProcessTouchControls(World& world, Input& input, const std::vector<UiNode>& nodes) {
    struct Candidate {
        TouchControl* control;
        const UiNode* node;
    };
    std::vector<Candidate> candidates;  // topmost first
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        for (TouchControl* c : it->object->GetComponents<TouchControl>())
            if (c->IsShown(input)) candidates.push_back({c, &*it});
    auto nodeOf = [&](TouchControl* c) -> const UiNode* {
        for (auto& k : candidates)
            if (k.control == c) return k.node;
        return nullptr;
    };
    auto pick = [&](Vec2 p, bool slideIn) -> const Candidate* {
        for (auto& k : candidates) {
            // A held control is passed over, so a second finger on the same spot can take a free
            // control beneath it.
            if (k.control->IsHeld() || !k.node->Contains(p)) continue;
            if (slideIn && !input.AcceptsSlideIn(k.control->ControlName())) continue;
            return &k;
        }
        return nullptr;
    };
    // A finger that begins on a widget drawn above every control under it belongs to the widget.
    auto widgetAbove = [&](Vec2 p, const Candidate& k) {
        for (auto it = nodes.rbegin(); it != nodes.rend() && &*it != k.node; ++it)
            if (it->Contains(p) && TakesPointer(*it->object)) return true;
        return false;
    };

    std::set<int> present;
    for (const Touch& t : input.Touches()) {
        present.insert(t.fingerId);
        Finger& f = fingers[t.fingerId];
        TouchControl* owner = f.control.Get();
        // The control was hidden or now follows another finger. FingerUp is sent only if it still
        // follows this one; otherwise it would cut off the finger that took it over.
        if (owner && (!owner->IsShown(input) || owner->Finger() != t.fingerId)) {
            if (owner->Finger() == t.fingerId) owner->FingerUp();
            f.control.Reset();
            owner = nullptr;
        }
        switch (t.phase) {
            case TouchPhase::Began:
                // A new touch under an id that still owns a control means its end was not seen, so
                // the old hold is released first.
                if (owner) owner->FingerUp();
                f = Finger{};
                if (const Candidate* k = pick(t.position, false); k && !widgetAbove(t.position, *k)) {
                    f.control.Reset(k->control);
                    k->control->FingerDown(t.fingerId, t.position, *k->node);
                }
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (owner) {
                    // There is no node when the control's object was left out of this layout; the
                    // hold stays but the move is skipped.
                    if (const UiNode* n = nodeOf(owner)) owner->FingerMove(t.position, t.deltaPosition, *n);
                } else if (t.phase == TouchPhase::Moved) {
                    if (const Candidate* k = pick(t.position, true)) {
                        // The finger had pressed a widget and now slides onto a control. Canceling
                        // gives the widget its up event but no click, and from here the control
                        // alone follows the finger.
                        if (f.pointer) PointerUp(world, t.fingerId, t.position, true, nodes);
                        f.pointer = false;
                        f.control.Reset(k->control);
                        k->control->FingerDown(t.fingerId, t.position, *k->node);
                    }
                }
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (owner) owner->FingerUp();
                f.control.Reset();
                break;
        }
    }
    // A finger that vanished without ending lets go as well.
    for (auto it = fingers.begin(); it != fingers.end();) {
        if (present.count(it->first)) {
            ++it;
            continue;
        }
        if (TouchControl* c = it->second.control.Get(); c && c->Finger() == it->first) c->FingerUp();
        if (it->second.pointer) PointerUp(world, it->first, pointers[it->first].last, true, nodes);
        it = fingers.erase(it);
    }

    std::map<std::string, bool> buttons;
    std::map<std::string, float> axes;
    std::set<std::string> movement;  // a pad's axes are swipes, not stick deflections
    // Every shown control reports, held or not.
    for (auto& k : candidates) {
        k.control->Report(buttons, axes);
        if (const auto* stick = dynamic_cast<const Joystick*>(k.control); stick && stick->pad)
            movement.insert({stick->horizontalAxis, stick->verticalAxis});
    }
    WriteControls(input, std::move(buttons), std::move(axes), movement);
}

// Writes the given state and releases what was written before but is absent now. If "Jump" was
// held and its control is then hidden, "Jump" is added as false and written once; being false it
// is not remembered, so the next call leaves it alone.
void UiSystem::WriteControls(Input& input, std::map<std::string, bool> buttons, std::map<std::string, float> axes,
                             const std::set<std::string>& movement) {
    // Install has not run yet, so there is no source id to write under.
    if (sourceId < 0) return;
    for (const auto& name : writtenButtons)
        if (!buttons.count(name)) buttons[name] = false;
    for (const auto& name : writtenAxes)
        if (!axes.count(name)) axes[name] = 0.0f;
    writtenButtons.clear();
    writtenAxes.clear();
    for (const auto& [name, held] : buttons) {
        input.SetButton(name, held, sourceId);
        if (held) writtenButtons.insert(name);
    }
    for (const auto& [name, value] : axes) {
        if (movement.count(name)) input.SetMovementAxis(name, value, sourceId);
        else input.SetAxis(name, value, sourceId);
        if (value != 0.0f) writtenAxes.insert(name);
    }
}

void UiSystem::ProcessInput(World& world) {
    const int frame = world.GetTime().FrameCount();
    if (frame == processedFrame) return;
    // Set before the handlers run, so a nested or repeated call in the same frame returns at once.
    processedFrame = frame;
    Input& input = world.Slot<Input>();
    const std::vector<UiNode> nodes = Layout(world);
    ProcessTouchControls(world, input, nodes);

    for (const Touch& t : input.Touches()) {
        auto fit = fingers.find(t.fingerId);
        // Touches owned by a control make no widget events. One that ended on a control in the
        // pass above is free by now, but its pointer flag is false, so the ending below does
        // nothing.
        if (fit == fingers.end() || fit->second.control) continue;
        Finger& f = fit->second;
        switch (t.phase) {
            case TouchPhase::Began:
                f.pointer = true;
                PointerDown(world, t.fingerId, t.position, nodes);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (f.pointer) PointerMove(world, t.fingerId, t.position, nodes);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (f.pointer) PointerUp(world, t.fingerId, t.position, t.phase == TouchPhase::Canceled, nodes);
                f.pointer = false;
                break;
        }
    }
    // Ended fingers are removed only now because the loop above still needed their entries. If two
    // touches share an id, the later one in the list decides.
    for (auto it = fingers.begin(); it != fingers.end();) {
        bool ended = false;
        for (const Touch& t : input.Touches())
            if (t.fingerId == it->first) ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        it = ended ? fingers.erase(it) : std::next(it);
    }

    // The mouse: the pointer control, or in a window also the left button itself, so widgets work with
    // bindings that do not name the control.
    const Vec2 mouse = input.MousePosition();
    bool held = input.GetButton(pointerButton);
    if (!headless && SDL_WasInit(SDL_INIT_VIDEO)) held = held || (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) != 0;
    const bool wasHeld = mouseHeld;
    mouseHeld = held;
    // The mouse uses the same pointer path under the id -1. Comparing with the last frame's state
    // turns a held button into one press, then moves, then one release.
    if (held && !wasHeld) PointerDown(world, -1, mouse, nodes);
    else if (held) PointerMove(world, -1, mouse, nodes);
    else if (wasHeld) PointerUp(world, -1, mouse, false, nodes);
}

void UiSystem::OnLateFrame(World& world) {
    // No canvas ran this frame: whatever the touch controls held is let go.
    if (processedFrame == world.GetTime().FrameCount()) return;
    // Empty maps are enough, as WriteControls adds false or zero for each name it remembers. Once
    // those are written both sets are empty and later frames skip the call.
    if (!writtenButtons.empty() || !writtenAxes.empty()) WriteControls(world.Slot<Input>(), {}, {});
    fingers.clear();
    pointers.clear();
    // A button still down when a canvas returns therefore counts as a new press.
    mouseHeld = false;
}

// Forgets presses without sending up or click events to objects that are going away. A mouse
// button held across the unload finds no pointer entry, so nothing more happens until it is
// pressed again.
void UiSystem::OnSceneUnloading(World& world) {
    pointers.clear();
    fingers.clear();
}

ImDrawData* UiSystem::BuildDrawData(World& world, int width, int height) {
    UiRenderer& r = Renderer();
    ImDrawList& list = r.Begin(width, height, world.GetTime().UnscaledDeltaTime());
    UiPainter painter(list, r.Font(), static_cast<float>(height), &sprites);
    const Input& input = world.Slot<Input>();
    // Lays out afresh instead of reusing the nodes of the input pass, so widgets moved during the
    // frame are drawn where they are now.
    for (const UiNode& node : LayoutFor(world, width, height)) {
        Vec4 tint(1.0f);
        if (Button* b = node.object->GetComponent<Button>(); b && b->IsActiveAndEnabled()) {
            if (!b->IsInteractable()) tint = Vec4(0.78f, 0.78f, 0.78f, 0.5f);
            else if (b->IsPressed()) tint = Vec4(0.78f, 0.78f, 0.78f, 1.0f);
        }
        // Set for each node, so a button's grey covers the drawables on its own object and does
        // not carry over to its children or to the next node.
        painter.SetTint(tint);
        for (const auto& c : node.object->Components()) {
            auto* d = dynamic_cast<IUiDrawable*>(c.get());
            if (!d || !Live(c.get())) continue;
            if (auto* t = dynamic_cast<TouchControl*>(c.get()); t && !t->IsShown(input)) continue;
            d->DrawUi(painter, node);
        }
    }
    return r.End();
}

void UiSystem::OnRender(World& world) {
    // A failed setup is not tried again, which also keeps the error from being logged each frame.
    if (headless || glFailed || !SDL_GL_GetCurrentContext()) return;
    if (!gl) {
        gl = std::make_unique<UiGlRenderer>();
        if (!gl->Init()) {
            glFailed = true;
            Log::Error("Interface drawing is off: its GL resources could not be made.");
            return;
        }
        UiGlRenderer* glp = gl.get();
        // The loader keeps a plain pointer to the GL renderer, so gl must not be replaced while
        // this loader is in use. For the id "icons/gun" it tries sprites/icons/gun.png under the
        // asset root, then icons/gun under the root, then the id as a path of its own. The first
        // regular file found decides.
        sprites.SetLoader([glp](const std::string& id) -> std::optional<UiSprite> {
            std::error_code ec;
            const std::string root = AssetDatabase::DefaultRoot();
            for (const std::string& path : {root + "/sprites/" + id + ".png", root + "/" + id, id})
                if (std::filesystem::is_regular_file(path, ec)) return glp->LoadSprite(path);
            return std::nullopt;
        });
        fontUploaded = false;
    }
    int fw = 0, fh = 0;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &fw, &fh);
    // A window without drawable area, such as a minimised one, has nothing to draw to.
    if (fw <= 0 || fh <= 0) return;
    const Input& input = world.Slot<Input>();
    // Layout uses Input's screen size while GL draws to the drawable's pixels, and the two can
    // differ: on a high-density display a 1280 x 720 layout may fill 2560 x 1440 pixels.
    const int w = input.ScreenWidth() > 0 ? input.ScreenWidth() : fw;
    const int h = input.ScreenHeight() > 0 ? input.ScreenHeight() : fh;
    UiRenderer& r = Renderer();
    // EnsureFont has to stay on the left: with the operands swapped, the first upload would skip
    // the rebuild. The flag covers an atlas built before GL existed, for which EnsureFont reports
    // no change.
    if (r.EnsureFont() || !fontUploaded) {
        gl->UploadFont(r.Atlas());
        fontUploaded = true;
    }
    if (ImDrawData* data = BuildDrawData(world, w, h)) gl->Render(*data, fw, fh);
}

}  // namespace Engine
