/*
 * Looks up controller data and samples root-motion curves. FromJson has ControllerReader fill a
 * fresh controller, then builds the hash index that FindParameter needs. States and layers are
 * found by linear search instead.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/ControllerReader.h"

namespace Engine {

// Expects strictly increasing x values, which the reader enforces, so the division never meets a
// zero width. For points (0, 0) and (1, 5.5), x = 0.5 gives 2.75.
float RootMotionTerm::Evaluate(float x) const {
    if (curve.empty()) return 0.0f;
    if (x <= curve.front().x) return curve.front().y;
    for (size_t i = 1; i < curve.size(); ++i) {
        if (x <= curve[i].x) {
            const Vec2& a = curve[i - 1];
            const Vec2& b = curve[i];
            return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        }
    }
    return curve.back().y;
}

int AnimatorController::FindParameter(int hash) const {
    auto it = parameterByHash.find(hash);
    return it == parameterByHash.end() ? -1 : it->second;
}

int AnimatorController::FindState(int layer, int hash) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].fullHash == hash || states[i].shortHash == hash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindLayer(const std::string& name) const {
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& doc, const std::string& id,
                                                                 std::string& error) {
    auto c = std::make_shared<AnimatorController>();
    c->id = id;
    ControllerReader reader(*c);
    if (!reader.Read(doc, error)) return nullptr;
    // Indexed only after a successful read; until then FindParameter returns -1 for everything.
    for (size_t i = 0; i < c->parameters.size(); ++i) c->parameterByHash[c->parameters[i].hash] = static_cast<int>(i);
    return c;
}

}  // namespace Engine
