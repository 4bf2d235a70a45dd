/*
 * Builds the player and settings save entities under string root keys and loads each one right
 * after it is made. Awake, the two accessors and Dump all test the same flag first, so Init runs
 * once whatever order they are called in.
 */
#include "game/economy/SaveEntities.h"

#include "game/core/ConfigContainer.h"
#include "game/core/ServiceLocator.h"

namespace App::SaveSystem {

namespace {
// Player progress is kept apart for these titles; settings are shared by all.
std::string RootSuffix(GameTitle title) {
    switch (title) {
        case GameTitle::Nimbus: return "Nimbus";
        case GameTitle::Tandem: return "Tandem";
        default: return "";
    }
}
}  // namespace

void SaveEntities::Awake() {
    if (!initialized) Init();
}

void SaveEntities::Init() {
    // Raised before anything loads, so a call back into this service from inside Load does not
    // start Init a second time.
    initialized = true;
    GameTitle title = GameTitle::Unspecified;
    if (ConfigContainer* config = ServiceLocator::Get<ConfigContainer>(true); config && config->gameConfig)
        title = config->gameConfig->title;
    // For Nimbus the player's root is "SaveRootNimbus". Without a config, or for a title
    // RootSuffix does not list, it is plain "SaveRoot", the root the settings use for every title.
    std::string root = std::string(RootKeyPrefix) + RootSuffix(title);
    playerSave = std::make_shared<PlayerSaveEntity>(root, "playerSave");
    playerSave->Load();
    settingsSave = std::make_shared<SettingsSaveEntity>(RootKeyPrefix, "settingsSave");
    settingsSave->Load();
}

std::shared_ptr<PlayerSaveEntity> SaveEntities::PlayerSave() {
    if (!initialized) Init();
    return playerSave;
}

std::shared_ptr<SettingsSaveEntity> SaveEntities::SettingsSave() {
    if (!initialized) Init();
    return settingsSave;
}

void SaveEntities::Dump() {
    if (!initialized) Init();
    playerSave->Dump();
    settingsSave->Dump();
}

}  // namespace App::SaveSystem
