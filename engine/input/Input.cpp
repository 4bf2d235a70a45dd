/*
 * Collects what the sources report and resolves it into one state per named control and key. The
 * button, key and axis setters only record a source's contribution; EndFrame merges the
 * contributions through Resolve and keeps the previous held state, from which the Down and Up
 * reads get their edges. Contributions last until their source overwrites or withdraws them,
 * whereas touches and the mouse delta start afresh at BeginFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/input/KeyNames.h"

namespace Engine {

void Input::BeginFrame() {
    touches.clear();
    mouseDelta = glm::vec2(0.0f);
}

void Input::EndFrame() {
    for (auto& [name, control] : controls) Resolve(control);
    for (auto& [name, key] : keys) Resolve(key);
}

void Input::PollSources(double realTime) {
    // A copy, so a source may add or remove sources while being polled.
    const auto polled = sources;
    for (const auto& source : polled) source->Poll(*this, realTime);
}

void Input::Update(double realTime) {
    BeginFrame();
    PollSources(realTime);
    EndFrame();
}

void Input::AddSource(std::shared_ptr<IInputSource> source) {
    if (!source) return;
    if (std::find(sources.begin(), sources.end(), source) != sources.end()) return;
    // Ids count up and are not handed out again, so a source that is removed and added back gets a
    // new one.
    source->sourceId = nextSourceId++;
    sources.push_back(std::move(source));
}

void Input::RemoveSource(const std::shared_ptr<IInputSource>& source) {
    const auto it = std::find(sources.begin(), sources.end(), source);
    if (it == sources.end()) return;
    // Has to come before the erase: with the source gone from the list, nothing would overwrite
    // its held controls and they would stay held.
    ClearSource(source->sourceId);
    sources.erase(it);
}

void Input::ClearSource(int sourceId) {
    Withdraw(controls, sourceId);
    Withdraw(keys, sourceId);
}

// The controls themselves stay in the table with their last result, so one that only this source
// held shows a release edge after the next EndFrame.
void Input::Withdraw(std::unordered_map<std::string, Control>& table, int sourceId) {
    for (auto& [name, control] : table) {
        control.heldBySource.erase(sourceId);
        control.axisBySource.erase(sourceId);
    }
}

void Input::Resolve(Control& control) {
    // Saved before `held` is recomputed, since the edges compare the two. A press reads as Down
    // until the next EndFrame, so a second EndFrame within a frame would swallow it.
    control.wasHeld = control.held;
    float axis = 0.0f;
    // Sources in id order, a later one wins only with a strictly larger magnitude: deterministic.
    for (const auto& [id, value] : control.axisBySource)
        if (std::fabs(value) > std::fabs(axis)) axis = value;
    // On equal magnitudes the lower id stays: 0.5 from source 1 and -0.5 from source 2 give 0.5.
    control.axis = axis;
    bool held = axis != 0.0f;
    for (const auto& [id, value] : control.heldBySource) held = held || value;
    control.held = held;
}

// Reading through find, not operator[], keeps queries for unknown names from adding controls.
const Input::Control* Input::Find(const std::unordered_map<std::string, Control>& table,
                                  const std::string& name) const {
    const auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

float Input::GetAxis(const std::string& name) const {
    const Control* control = Find(controls, name);
    return control ? control->axis : 0.0f;
}

bool Input::GetButton(const std::string& name) const {
    const Control* control = Find(controls, name);
    return control && control->held;
}

bool Input::GetButtonDown(const std::string& name) const {
    const Control* control = Find(controls, name);
    return control && control->held && !control->wasHeld;
}

bool Input::GetButtonUp(const std::string& name) const {
    const Control* control = Find(controls, name);
    return control && !control->held && control->wasHeld;
}

void Input::SetButton(const std::string& name, bool held, int sourceId) {
    controls[name].heldBySource[sourceId] = held;
}

namespace {
// NaN is caught first because the comparisons in clamp are false for it and would let it through.
// An infinite value ends at the limit with its sign.
float Bounded(float value, float limit) { return std::isnan(value) ? 0.0f : std::clamp(value, -limit, limit); }
}  // namespace

void Input::SetAxis(const std::string& name, float value, int sourceId) {
    controls[name].axisBySource[sourceId] = Bounded(value, 1.0f);
}

void Input::SetMovementAxis(const std::string& name, float value, int sourceId) {
    controls[name].axisBySource[sourceId] = Bounded(value, MaxMovement);
}

void Input::SetContext(const std::string& name, bool active) {
    if (active) contexts.insert(name);
    else contexts.erase(name);
}

void Input::SetVisible(const std::string& name, bool visible) { visibility[name] = visible; }

// A name that was never set counts as visible.
bool Input::IsVisible(const std::string& name) const {
    const auto it = visibility.find(name);
    return it == visibility.end() || it->second;
}

void Input::SetAcceptsSlideIn(const std::string& name, bool accepts) { slideIn[name] = accepts; }

// The default is the reverse of IsVisible's: a name that was never set does not accept slide-ins.
bool Input::AcceptsSlideIn(const std::string& name) const {
    const auto it = slideIn.find(name);
    return it != slideIn.end() && it->second;
}

// SetKey stores names in lower case, so the first lookup serves "space" without building a string,
// and "Space" is found by the second. A name already in lower case is not looked up twice.
const Input::Control* Input::FindKey(const std::string& key) const {
    if (const Control* control = Find(keys, key)) return control;
    const std::string lower = KeyNames::Lower(key);
    return lower == key ? nullptr : Find(keys, lower);
}

bool Input::GetKey(const std::string& key) const {
    const Control* control = FindKey(key);
    return control && control->held;
}

bool Input::GetKeyDown(const std::string& key) const {
    const Control* control = FindKey(key);
    return control && control->held && !control->wasHeld;
}

bool Input::GetKeyUp(const std::string& key) const {
    const Control* control = FindKey(key);
    return control && !control->held && control->wasHeld;
}

void Input::SetKey(const std::string& key, bool held, int sourceId) {
    keys[KeyNames::Lower(key)].heldBySource[sourceId] = held;
}

// Negative sizes become 0, and a density that is NaN, infinite or not above 0 becomes 0, which
// readers take as unknown.
void Input::SetScreen(int width, int height, float density) {
    screenWidth = std::max(0, width);
    screenHeight = std::max(0, height);
    screenDensity = std::isfinite(density) && density > 0.0f ? density : 0.0f;
}

}  // namespace Engine
