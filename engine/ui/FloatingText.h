#pragma once
// Spawns short messages (damage numbers, "+$100") at its widget: each drifts upwards and fades out over the last
// part of its stay. A new message pushes the ones still overlapping its start upwards, so they never overlap.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace Engine {

class FloatingText : public Graphic {
public:
    float fontSize = 28.0f;     // canvas units
    float driftSpeed = 40.0f;   // canvas units per second
    float fadeTime = 0.5f;      // seconds before the end of a stay
    float defaultStay = 1.5f;
    bool unscaledTime = false;  // keep moving while the game is paused

    FloatingText() { raycastTarget = false; }

    void Add(const std::string& text, const Vec4& colour, float stayTime);
    void Add(const std::string& text, const Vec4& colour) { Add(text, colour, defaultStay); }
    void Clear() { items.clear(); }
    int Count() const { return static_cast<int>(items.size()); }

    struct Item {
        std::string text;
        Vec4 colour{1.0f};
        float stay = 1.5f;
        float age = 0.0f;
        float lift = 0.0f;  // canvas units above the spawn point
    };
    const std::vector<Item>& Items() const { return items; }
    // Alpha multiplier of an item now (1 until its fade begins, 0 at its end).
    float Fade(const Item& item) const;

    void Update() override;
    void DrawUi(UiPainter& painter, const UiNode& node) override;

private:
    std::vector<Item> items;
};

}  // namespace Engine
