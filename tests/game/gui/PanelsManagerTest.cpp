// Panel switching: each type shows exactly its panel (with its extra objects) and the shared widgets it lists; a
// type no panel has hides every panel and every switchable widget but never the pause button.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/RunReport.h"
#include "game/GameModule.h"
#include "game/gui/SharedGui.h"
#include "game/gui/panels/PanelsManager.h"
#include "support/TestWorld.h"

using App::GUI::PanelsManager;
using App::GUI::PanelType;
using App::GUI::SharedGuiType;

namespace {

// The tests build a HUD scene as JSON from the tables below, load it into a fresh world and drive
// PanelsManager::ShowPanel through the panel types. The same tables then say what should be on
// screen, so one edit can change both the scene and the expectation. Visibility is read back
// through World::Find, which yields null for an object that is switched off. Switches are checked
// straight after the call, with no frame run in between.
const char* const WidgetNames[] = {"VehicleButton", "MiniMap",   "PauseButton",         "WeaponInfo",
                                   "LeftJoystick",  "Crosshair", "MissionText",         "FlyButton",
                                   "SwitchGrenadeButton", "GrenadeButton", "LaserButton"};
// Runs parallel to WidgetNames: the field at an index is given the path of the widget at that
// index. Both tables must also follow the numeric order of SharedGuiType, because its values are
// used as indexes. PauseButton sits at index 2, so its enum value has to be 2.
const char* const WidgetFields[] = {"vehicleButton", "miniMap",   "pauseButton",         "weaponInfo",
                                    "leftJoystick",  "crosshair", "missionText",         "flyButton",
                                    "switchGrenadeButton", "grenadeButton", "laserButton"};

// What each panel lets stay visible: the panels with a class of their own, and the city's choices for the
// designer-set ones.
const std::vector<SharedGuiType> Everything = {
    SharedGuiType::VehicleButton, SharedGuiType::MiniMap,      SharedGuiType::PauseButton,
    SharedGuiType::WeaponInfo,    SharedGuiType::LeftJoystick, SharedGuiType::Crosshair,
    SharedGuiType::MissionText,   SharedGuiType::FlyButton,    SharedGuiType::SwitchGrenadeButton,
    SharedGuiType::GrenadeButton, SharedGuiType::LaserButton};
// For a BasicPanel this list is written into the scene and also checked afterwards. For the types
// in Classes it is only the expectation, since their lists never reach the JSON. A type with no
// entry is taken to list nothing.
const std::map<PanelType, std::vector<SharedGuiType>> Listed = {
    {PanelType::Game, Everything},
    {PanelType::Vehicle,
     {SharedGuiType::VehicleButton, SharedGuiType::MiniMap, SharedGuiType::PauseButton, SharedGuiType::MissionText}},
    {PanelType::Helicopter,
     {SharedGuiType::VehicleButton, SharedGuiType::MiniMap, SharedGuiType::PauseButton, SharedGuiType::LeftJoystick,
      SharedGuiType::Crosshair}},
    {PanelType::Bicycle, {SharedGuiType::VehicleButton, SharedGuiType::MiniMap, SharedGuiType::PauseButton}},
    {PanelType::Flying,
     {SharedGuiType::MiniMap, SharedGuiType::PauseButton, SharedGuiType::LeftJoystick, SharedGuiType::FlyButton}},
    {PanelType::Map, {}},
    {PanelType::Pause, {}},
};
// The panel classes; every other type is a designer-set BasicPanel.
const std::map<PanelType, std::string> Classes = {{PanelType::Game, "GamePanel"},
                                                  {PanelType::Vehicle, "VehiclePanel"},
                                                  {PanelType::Bicycle, "BicyclePanel"},
                                                  {PanelType::Map, "MapPanel"}};

std::string PanelsScene() {
    nlohmann::json widgets = nlohmann::json::array();
    nlohmann::json shared = {{"type", "SharedGui"}};
    for (size_t i = 0; i < std::size(WidgetNames); ++i) {
        widgets.push_back({{"name", WidgetNames[i]}});
        // Absolute path from the scene root, for example miniMap gets "/HUD/Widgets/MiniMap".
        shared[WidgetFields[i]] = std::string("/HUD/Widgets/") + WidgetNames[i];
    }
    nlohmann::json panels = nlohmann::json::array();
    for (PanelType type : App::GUI::AllPanelTypes) {
        // No panel is made for Unknown, which is what lets the last test use it as a type nobody
        // has.
        if (type == PanelType::Unknown) continue;
        const std::string name = App::GUI::PanelTypeName(type);
        // Made an array explicitly: a default json value is null, and a type with an empty list
        // would then write null instead of [].
        nlohmann::json visible = nlohmann::json::array();
        if (auto it = Listed.find(type); it != Listed.end())
            for (SharedGuiType t : it->second) visible.push_back(static_cast<int>(t));
        nlohmann::json component = {{"type", "BasicPanel"},
                                    {"panelType", static_cast<int>(type)},
                                    {"visibleSharedGuiTypes", visible},
                                    {"extraPanels", {"/HUD/Extras/" + name}}};
        // Replaces the whole component, dropping panelType and visibleSharedGuiTypes, so these
        // classes have to supply both themselves. Game becomes a GamePanel with just its
        // extraPanels.
        if (auto it = Classes.find(type); it != Classes.end())
            component = {{"type", it->second}, {"extraPanels", {"/HUD/Extras/" + name}}};
        // Panels start switched off, so one found active later was switched on by the manager.
        nlohmann::json panel = {{"name", name}, {"active", false}, {"components", {component}}};
        panels.push_back(panel);
    }
    nlohmann::json extras = nlohmann::json::array();
    // Extras carry no active flag, unlike the panels, and are named after the panel type so that
    // the extraPanels paths above resolve.
    for (PanelType type : App::GUI::AllPanelTypes)
        if (type != PanelType::Unknown) extras.push_back({{"name", App::GUI::PanelTypeName(type)}});
    nlohmann::json scene = {
        {"objects",
         {{{"name", "Player"}, {"tag", "Player"}},
          {{"name", "HUD"},
           {"components", {shared, {{"type", "PanelsManager"}, {"roots", {"/HUD/Panels"}}}}},
           {"children",
            {{{"name", "Widgets"}, {"children", widgets}},
             {{"name", "Panels"}, {"children", panels}},
             {{"name", "Extras"}, {"children", extras}}}}}}}};
    return scene.dump();
}

// One loaded scene per test, so no widget state carries over. Game types are registered before the
// scene is built because the JSON names its components by type string.
struct Panels {
    std::unique_ptr<Engine::World> world;
    // Points into the world, which owns it; valid only as long as this struct lives.
    PanelsManager* manager = nullptr;

    Panels() {
        App::RegisterGameTypes();
        world = TestSupport::MakeWorld();
        world->MakeCurrent();
        TestSupport::BuildScene(*world, PanelsScene());
        manager = world->FindObjectOfType<PanelsManager>();
        world->RunFrames(1, 0.02f);
    }
    // A mistyped path also reads as hidden, so a check for false proves something only if the path
    // exists in the scene.
    bool Active(const std::string& path) const {
        const Engine::GameObject* go = world->Find("HUD/" + path);
        return go != nullptr;
    }
    // Found whether shown or not.
    Engine::GameObject& Widget(const char* name) const {
        // Goes through the parent's transform because World::Find would miss a hidden widget.
        // HUD/Widgets itself must be active and the name must exist, as neither result is checked.
        return world->Find("HUD/Widgets")->GetTransform().Find(name)->GetGameObject();
    }
    bool WidgetShown(SharedGuiType type) const { return Active(std::string("Widgets/") + WidgetNames[static_cast<int>(type)]); }
};

}  // namespace

TEST(PanelsManager, EachTypeShowsExactlyItsPanelAndTheSharedWidgetsItLists) {
    Panels p;
    ASSERT_NE(p.manager, nullptr);
    // Before the first frame the default panel came up.
    EXPECT_EQ(p.manager->ActivePanelType(), PanelType::Game);
    for (PanelType type : App::GUI::AllPanelTypes) {
        if (type == PanelType::Unknown) continue;
        SCOPED_TRACE(App::GUI::PanelTypeName(type));
        // Every widget shown before, so that hiding is what the switch does.
        p.manager->ShowPanel(PanelType::Game);
        // Must come after the switch to Game, which leaves the fly and laser buttons alone. When
        // the type under test is Game, those two are expected on only because this loop turned
        // them on.
        for (const char* widget : WidgetNames) p.Widget(widget).SetActive(true);
        p.manager->ShowPanel(type);
        EXPECT_TRUE(p.manager->CompareActivePanel(type));
        EXPECT_TRUE(p.manager->HasPanel(type));
        // Covers the chosen type too, so it proves that one panel and one extra are on and the
        // rest are off.
        for (PanelType other : App::GUI::AllPanelTypes) {
            if (other == PanelType::Unknown) continue;
            const std::string name = App::GUI::PanelTypeName(other);
            EXPECT_EQ(p.Active("Panels/" + name), other == type) << name;
            EXPECT_EQ(p.Active("Extras/" + name), other == type) << name << " (extra)";
        }
        const auto listed = Listed.count(type) ? Listed.at(type) : std::vector<SharedGuiType>{};
        for (size_t i = 0; i < std::size(WidgetNames); ++i) {
            const auto kind = static_cast<SharedGuiType>(i);
            // The pause button counts as shown even when unlisted. For Map, whose list is empty,
            // index 2 is expected on and the other ten off.
            const bool shown = kind == SharedGuiType::PauseButton ||
                               std::find(listed.begin(), listed.end(), kind) != listed.end();
            EXPECT_EQ(p.WidgetShown(kind), shown) << WidgetNames[i];
        }
    }
}

TEST(PanelsManager, LeavingTheGamePanelForTheVehicleKeepsAndBringsBackOnlyWhatDrivingNeeds) {
    Panels p;
    p.manager->ShowPanel(PanelType::Game);
    // Hidden meanwhile by something else: the vehicle panel switches them on again.
    p.Widget("MiniMap").SetActive(false);
    p.Widget("VehicleButton").SetActive(false);
    p.manager->ShowPanel(PanelType::Vehicle);
    for (SharedGuiType kept : {SharedGuiType::MiniMap, SharedGuiType::PauseButton, SharedGuiType::MissionText,
                               SharedGuiType::VehicleButton})
        EXPECT_TRUE(p.WidgetShown(kept)) << WidgetNames[static_cast<int>(kept)];
    // With the four kept above, these seven account for all eleven widgets.
    for (SharedGuiType gone : {SharedGuiType::WeaponInfo, SharedGuiType::LeftJoystick, SharedGuiType::Crosshair,
                               SharedGuiType::FlyButton, SharedGuiType::SwitchGrenadeButton,
                               SharedGuiType::GrenadeButton, SharedGuiType::LaserButton})
        EXPECT_FALSE(p.WidgetShown(gone)) << WidgetNames[static_cast<int>(gone)];
    // Back on foot the game panel brings its widgets back, but leaves the fly and laser buttons as they are.
    p.manager->ShowPanel(PanelType::Game);
    EXPECT_TRUE(p.WidgetShown(SharedGuiType::LeftJoystick));
    EXPECT_TRUE(p.WidgetShown(SharedGuiType::Crosshair));
    // Driving switched these two off, and the game panel does not undo that, unlike the joystick
    // and crosshair.
    EXPECT_FALSE(p.WidgetShown(SharedGuiType::FlyButton));
    EXPECT_FALSE(p.WidgetShown(SharedGuiType::LaserButton));
}

TEST(PanelsManager, AnUnknownTypeHidesEverythingButThePauseButton) {
    Panels p;
    p.manager->ShowPanel(PanelType::Game);
    p.manager->ShowPanel(PanelType::Unknown);
    EXPECT_EQ(p.manager->ActivePanel(), nullptr);
    // With no active panel the comparison is false even for the type just asked for.
    EXPECT_FALSE(p.manager->CompareActivePanel(PanelType::Unknown));
    EXPECT_FALSE(p.manager->HasPanel(PanelType::Unknown));
    for (PanelType type : App::GUI::AllPanelTypes) {
        if (type == PanelType::Unknown) continue;
        EXPECT_FALSE(p.Active(std::string("Panels/") + App::GUI::PanelTypeName(type)));
    }
    for (size_t i = 0; i < std::size(WidgetNames); ++i) {
        EXPECT_EQ(p.WidgetShown(static_cast<SharedGuiType>(i)), i == static_cast<size_t>(SharedGuiType::PauseButton))
            << WidgetNames[i];
    }
    // The pause button keeps whatever state it had, hidden included.
    p.Widget("PauseButton").SetActive(false);
    // Neither a type without a panel nor a real panel that leaves the button unlisted may switch
    // it back on.
    p.manager->ShowPanel(PanelType::Unknown);
    p.manager->ShowPanel(PanelType::Pause);
    EXPECT_FALSE(p.WidgetShown(SharedGuiType::PauseButton));
    const nlohmann::json report = Engine::RunReport::Build(*p.world);
    EXPECT_EQ(report["panels"]["active"], "Pause");
    // Showing the pause panel does not slow time by itself; this scene has no Pauser to do so.
    EXPECT_EQ(report["panels"]["timeScale"], 1.0);
}
