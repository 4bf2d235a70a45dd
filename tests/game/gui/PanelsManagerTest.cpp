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

const char* const WidgetNames[] = {"VehicleButton", "MiniMap",   "PauseButton",         "WeaponInfo",
                                   "LeftJoystick",  "Crosshair", "MissionText",         "FlyButton",
                                   "SwitchGrenadeButton", "GrenadeButton", "LaserButton"};
const char* const WidgetFields[] = {"vehicleButton", "miniMap",   "pauseButton",         "weaponInfo",
                                    "leftJoystick",  "crosshair", "missionText",         "flyButton",
                                    "switchGrenadeButton", "grenadeButton", "laserButton"};

// What each panel of the fixture lets stay visible (the city's choices for the designer-set panels).
const std::map<PanelType, std::vector<SharedGuiType>> Listed = {
    {PanelType::Game,
     {SharedGuiType::VehicleButton, SharedGuiType::MiniMap, SharedGuiType::PauseButton, SharedGuiType::WeaponInfo,
      SharedGuiType::LeftJoystick, SharedGuiType::Crosshair, SharedGuiType::MissionText, SharedGuiType::FlyButton,
      SharedGuiType::SwitchGrenadeButton, SharedGuiType::GrenadeButton, SharedGuiType::LaserButton}},
    {PanelType::Vehicle,
     {SharedGuiType::VehicleButton, SharedGuiType::MiniMap, SharedGuiType::PauseButton, SharedGuiType::MissionText}},
    {PanelType::Flying,
     {SharedGuiType::MiniMap, SharedGuiType::PauseButton, SharedGuiType::LeftJoystick, SharedGuiType::FlyButton}},
    {PanelType::Pause, {}},
    {PanelType::Map, {}},
};

std::string PanelsScene() {
    nlohmann::json widgets = nlohmann::json::array();
    nlohmann::json shared = {{"type", "SharedGui"}};
    for (size_t i = 0; i < std::size(WidgetNames); ++i) {
        widgets.push_back({{"name", WidgetNames[i]}});
        shared[WidgetFields[i]] = std::string("/HUD/Widgets/") + WidgetNames[i];
    }
    nlohmann::json panels = nlohmann::json::array();
    for (PanelType type : App::GUI::AllPanelTypes) {
        if (type == PanelType::Unknown) continue;
        const std::string name = App::GUI::PanelTypeName(type);
        nlohmann::json visible = nlohmann::json::array();
        if (auto it = Listed.find(type); it != Listed.end())
            for (SharedGuiType t : it->second) visible.push_back(static_cast<int>(t));
        nlohmann::json panel = {{"name", name},
                                {"active", false},
                                {"components",
                                 {{{"type", "BasicPanel"},
                                   {"panelType", static_cast<int>(type)},
                                   {"visibleSharedGuiTypes", visible},
                                   {"extraPanels", {"/HUD/Extras/" + name}}}}}};
        panels.push_back(panel);
    }
    nlohmann::json extras = nlohmann::json::array();
    for (PanelType type : App::GUI::AllPanelTypes)
        if (type != PanelType::Unknown) extras.push_back({{"name", App::GUI::PanelTypeName(type)}});
    nlohmann::json scene = {
        {"objects",
         {{{"name", "HUD"},
           {"components", {shared, {{"type", "PanelsManager"}, {"roots", {"/HUD/Panels"}}}}},
           {"children",
            {{{"name", "Widgets"}, {"children", widgets}},
             {{"name", "Panels"}, {"children", panels}},
             {{"name", "Extras"}, {"children", extras}}}}}}}};
    return scene.dump();
}

struct Panels {
    std::unique_ptr<Engine::World> world;
    PanelsManager* manager = nullptr;

    Panels() {
        App::RegisterGameTypes();
        world = TestSupport::MakeWorld();
        world->MakeCurrent();
        TestSupport::BuildScene(*world, PanelsScene());
        manager = world->FindObjectOfType<PanelsManager>();
        world->RunFrames(1, 0.02f);
    }
    bool Active(const std::string& path) const {
        const Engine::GameObject* go = world->Find("HUD/" + path);
        return go != nullptr;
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
        // From the game panel, which shows every widget, so that hiding is what the switch does.
        p.manager->ShowPanel(PanelType::Game);
        p.manager->ShowPanel(type);
        EXPECT_TRUE(p.manager->CompareActivePanel(type));
        EXPECT_TRUE(p.manager->HasPanel(type));
        for (PanelType other : App::GUI::AllPanelTypes) {
            if (other == PanelType::Unknown) continue;
            const std::string name = App::GUI::PanelTypeName(other);
            EXPECT_EQ(p.Active("Panels/" + name), other == type) << name;
            EXPECT_EQ(p.Active("Extras/" + name), other == type) << name << " (extra)";
        }
        const auto listed = Listed.count(type) ? Listed.at(type) : std::vector<SharedGuiType>{};
        for (size_t i = 0; i < std::size(WidgetNames); ++i) {
            const auto kind = static_cast<SharedGuiType>(i);
            const bool shown = kind == SharedGuiType::PauseButton ||
                               std::find(listed.begin(), listed.end(), kind) != listed.end();
            EXPECT_EQ(p.WidgetShown(kind), shown) << WidgetNames[i];
        }
    }
}

TEST(PanelsManager, AnUnknownTypeHidesEverythingButThePauseButton) {
    Panels p;
    p.manager->ShowPanel(PanelType::Game);
    p.manager->ShowPanel(PanelType::Unknown);
    EXPECT_EQ(p.manager->ActivePanel(), nullptr);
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
    p.world->Find("HUD/Widgets/PauseButton")->SetActive(false);
    p.manager->ShowPanel(PanelType::Vehicle);
    EXPECT_FALSE(p.WidgetShown(SharedGuiType::PauseButton));
    EXPECT_TRUE(p.WidgetShown(SharedGuiType::MiniMap));
    const nlohmann::json report = Engine::RunReport::Build(*p.world);
    EXPECT_EQ(report["panels"]["active"], "Vehicle");
    EXPECT_EQ(report["panels"]["timeScale"], 1.0);
}
