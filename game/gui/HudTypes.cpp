/*
 * Enters the display's component classes in the engine's type registry under string names, each
 * with its base class and, where it has them, the fields and methods reachable by name. The names
 * are plain strings separate from the C++ identifiers: renaming a member in code leaves its
 * registered name as it was until the string is changed too. The members themselves are bound by
 * pointer, so a removed member stops the build.
 */
#include "game/gui/HudTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchControl.h"
#include "game/gui/CarDashboard.h"
#include "game/gui/CommonHud.h"
#include "game/gui/CrimeMeter.h"
#include "game/gui/CrossHairView.h"
#include "game/gui/GlobalScoreText.h"
#include "game/gui/PlayerArmorBar.h"
#include "game/gui/PlayerGrenadeBar.h"
#include "game/gui/PlayerGunBar.h"
#include "game/gui/map/ExitMapButton.h"
#include "game/gui/map/MiniMap.h"
#include "game/gui/map/MoveMap.h"
#include "game/gui/map/ShowMapButton.h"
#include "game/gui/map/ZoomMapButton.h"

namespace App::GUI {

void RegisterHudTypes() {
    // Taken by reference, so that the entries go into the shared registry itself.
    auto& r = Engine::TypeRegistry::Instance();
    r.Register<CommonHud>("CommonHud").Base<Engine::Behaviour>();
    // No fields are listed because this component finds its text widgets on its own object in
    // Awake. UpdateScore is registered to be callable by name; it takes no arguments and returns
    // at once when there is no player entry.
    r.Register<GlobalScoreText>("GlobalScoreText").Base<Engine::Behaviour>().Method("UpdateScore", &GlobalScoreText::UpdateScore);
    // The order of this list matters: the meter lights elements from the front, so the first entry
    // is the star that appears at a count of 1.
    r.Register<CrimeMeter>("CrimeMeter").Base<Engine::Behaviour>().Field("stars", &CrimeMeter::stars);
    r.Register<Player::PlayerArmorBar>("PlayerArmorBar").Base<Engine::Behaviour>().Field("slider", &Player::PlayerArmorBar::slider);
    r.Register<Player::PlayerGunBar>("PlayerGunBar").Base<Engine::Behaviour>().Field("label", &Player::PlayerGunBar::label);
    r.Register<Player::PlayerGrenadeBar>("PlayerGrenadeBar")
        .Base<Engine::Behaviour>()
        .Field("label", &Player::PlayerGrenadeBar::label)
        .Field("button", &Player::PlayerGrenadeBar::button)
        .Field("image", &Player::PlayerGrenadeBar::image)
        .Field("throwGrenadeImage", &Player::PlayerGrenadeBar::throwGrenadeImage)
        .Field("throwGrenadeButton", &Player::PlayerGrenadeBar::throwGrenadeButton)
        .Field("kindLabel", &Player::PlayerGrenadeBar::kindLabel);
    // Only the label is registered. The shooter and the pilot are private and come from the player
    // binding at run time, so they can't be named here. The label may stay unset, and the
    // cross-hair then works without a counter.
    r.Register<CrossHairView>("CrossHairView").Base<Engine::Behaviour>().Field("ammoLabel", &CrossHairView::ammoLabel);
    r.Register<CarDashboard>("CarDashboard")
        .Base<Engine::Behaviour>()
        .Field("speedText", &CarDashboard::speedText)
        .Field("gearText", &CarDashboard::gearText)
        .Field("tachometerNeedle", &CarDashboard::tachometerNeedle)
        .Field("nitroBarInner", &CarDashboard::nitroBarInner);

    // The maps. The mini-map follows the cameras, which have moved by the end of the frame.
    r.Register<MiniMap>("MiniMap")
        .Base<Engine::Behaviour>()
        .Order(900)
        .Field("miniMapCamera", &MiniMap::miniMapCamera)
        .Field("playerIconTemplate", &MiniMap::playerIconTemplate)
        .Field("mapPlaneTransform", &MiniMap::mapPlaneTransform)
        .Field("miniMapViewTransform", &MiniMap::miniMapViewTransform)
        .Field("targetCursor", &MiniMap::targetCursor)
        .Field("taxiTargetIcon", &MiniMap::taxiTargetIcon)
        .Field("fireTargetIcon", &MiniMap::fireTargetIcon)
        .Field("ambulanceTargetIcon", &MiniMap::ambulanceTargetIcon);
    // Sets no explicit order, unlike the mini-map above, so the dragging of the big map must not
    // count on running after the cameras.
    r.Register<MoveMap>("MoveMap")
        .Base<Engine::Behaviour>()
        .Field("bigMapView", &MoveMap::bigMapView)
        .Field("miniMap", &MoveMap::miniMap)
        .Field("dragReach", &MoveMap::dragReach);
    // The field "positive" belongs to the single button, so one class can be registered once and
    // still serve buttons with different settings.
    r.Register<ZoomMapButton>("ZoomMapButton")
        .Base<Engine::Behaviour>()
        .Field("positive", &ZoomMapButton::positive)
        .Field("moveMap", &ZoomMapButton::moveMap);
    r.Register<ShowMapButton>("ShowMapButton").Base<Engine::Behaviour>().Field("button", &ShowMapButton::button);
    r.Register<ExitMapButton>("ExitMapButton").Base<Engine::Behaviour>().Field("button", &ExitMapButton::button);
}

}  // namespace App::GUI
