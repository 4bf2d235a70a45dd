/*
 * Builds a JSON snapshot of the heads-up display by searching the world for each widget and
 * reading what it currently shows. The display's components call Add from their Awake, which
 * registers Build under one section name; the widgets are looked up afresh on each Build, so no
 * pointers are held between calls. The helpers at the top turn missing or hidden widgets into
 * null, which keeps the keys of the main section the same in every scene.
 */
#include "game/gui/HudReport.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerEnergyBar.h"
#include "game/core/PlayerHealthBar.h"
#include "game/gui/CarDashboard.h"
#include "game/gui/CrimeMeter.h"
#include "game/gui/CrossHairView.h"
#include "game/gui/GlobalScoreText.h"
#include "game/gui/PlayerArmorBar.h"
#include "game/gui/PlayerGrenadeBar.h"
#include "game/gui/map/MiniMap.h"
#include "game/gui/map/MoveMap.h"

namespace App::GUI {

namespace {

nlohmann::json SliderValue(const Engine::Slider* slider) {
    return slider ? nlohmann::json(slider->Value()) : nlohmann::json(nullptr);
}

// Angles in the report: hundredths of a degree in [0, 360), so that float noise never shows.
nlohmann::json Degrees(float angle) {
    // The remainder keeps the sign of the angle, hence the correction below: -90 stays -90 and
    // then becomes 270.
    float a = std::fmod(angle, 360.0f);
    if (a < 0.0f) a += 360.0f;
    a = std::round(a * 100.0f) / 100.0f;
    // Rounding can reach the upper bound again: 359.996 rounds to 360 and is reported as 0. Adding
    // 0.0f turns a negative zero into a plain one, so the report never prints "-0.0".
    return a >= 360.0f ? 0.0f : a + 0.0f;
}

// A label that exists but is disabled or on an inactive object counts as hidden and gives null,
// while an active label without text gives an empty string.
nlohmann::json TextOf(const Engine::Text* text) {
    return text && text->IsActiveAndEnabled() ? nlohmann::json(text->GetText()) : nlohmann::json(nullptr);
}

}  // namespace

// The callback captures nothing and receives the world as its argument, so it doesn't depend on
// the component that added it still being alive.
void HudReport::Add(Engine::World& world) {
    Engine::RunReport::AddSection(world, SectionName, [](Engine::World& w) { return Build(w); });
}

nlohmann::json HudReport::Build(Engine::World& world) {
    nlohmann::json out = nlohmann::json::object();
    const GlobalScoreText* coins = world.FindObjectOfType<GlobalScoreText>();
    out["coins"] = coins ? nlohmann::json(coins->Shown()) : nlohmann::json(nullptr);
    const CrimeMeter* stars = world.FindObjectOfType<CrimeMeter>();
    out["stars"] = stars ? nlohmann::json(stars->Shown()) : nlohmann::json(nullptr);
    const HealthBar* health = world.FindObjectOfType<PlayerHealthBar>();
    out["health"] = SliderValue(health ? health->slider.Get() : nullptr);
    out["healthLabel"] = TextOf(health ? health->label.Get() : nullptr);
    const EnergyBar* energy = world.FindObjectOfType<PlayerEnergyBar>();
    out["energy"] = SliderValue(energy ? energy->slider.Get() : nullptr);
    const Player::PlayerArmorBar* armor = world.FindObjectOfType<Player::PlayerArmorBar>();
    out["armor"] = SliderValue(armor ? armor->slider.Get() : nullptr);
    const CrossHairView* crossHair = world.FindObjectOfType<CrossHairView>();
    out["crossHair"] = crossHair ? nlohmann::json(crossHair->Shown()) : nlohmann::json(nullptr);
    // Null means that the cross-hair is hidden. In the helicopter it is shown with its counter
    // cleared, which gives an empty string instead.
    out["ammo"] = crossHair && crossHair->Shown() ? nlohmann::json(crossHair->AmmoText()) : nlohmann::json(nullptr);
    const Player::PlayerGrenadeBar* grenades = world.FindObjectOfType<Player::PlayerGrenadeBar>();
    out["grenades"] = TextOf(grenades ? grenades->label.Get() : nullptr);
    const CarDashboard* dashboard = world.FindObjectOfType<CarDashboard>();
    if (dashboard && dashboard->Shown())
        out["dashboard"] = {{"speed", TextOf(dashboard->speedText.Get())}, {"gear", TextOf(dashboard->gearText.Get())}};
    else
        out["dashboard"] = nullptr;
    // Set beforehand so that the key is present even when the scene has no mini-map.
    out["miniMap"] = nullptr;
    if (const MiniMap* map = world.FindObjectOfType<MiniMap>()) {
        nlohmann::json m = nlohmann::json::object();
        const Engine::Transform* view = map->miniMapViewTransform.Get();
        m["viewYaw"] = view ? Degrees(Engine::Math::Yaw(view->Rotation())) : nlohmann::json(nullptr);
        const Engine::Transform* icon = map->PlayerIconTransform();
        m["iconYaw"] = icon ? Degrees(Engine::Math::Yaw(icon->Rotation())) : nlohmann::json(nullptr);
        // The target is given on the ground plane as x and z; its height is left out.
        if (map->HasTarget()) m["target"] = {map->Target().x, map->Target().z};
        else m["target"] = nullptr;
        m["arrow"] = map->ArrowShown();
        // The angle is reported only together with a visible arrow, so a leftover angle can't be
        // taken for a current one.
        m["arrowAngle"] = map->ArrowShown() ? Degrees(map->ArrowAngle()) : nlohmann::json(nullptr);
        out["miniMap"] = m;
    }
    // The big map: open while its dragging is on (the map panel turns it on and off).
    const MoveMap* big = nullptr;
    // If several are active, the last one found is reported.
    for (const MoveMap* m : world.FindObjectsOfType<MoveMap>())
        if (m->IsActiveAndEnabled()) big = m;
    // Unlike the mini-map, this entry is an object even when the map is closed: it then holds only
    // "open": false, and readers must not expect "size" or "centre".
    nlohmann::json b = {{"open", big != nullptr}};
    if (big) {
        b["size"] = big->Size();
        if (const Engine::Camera* camera = big->bigMapView.Get())
            b["centre"] = {camera->GetTransform().Position().x, camera->GetTransform().Position().z};
    }
    out["bigMap"] = b;
    return out;
}

}  // namespace App::GUI
