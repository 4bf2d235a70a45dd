#pragma once
// Scene service that owns the save tree. The tree is built and loaded once, on creation or on the first access
// to PlayerSave/SettingsSave, whichever comes first, so components may read it during their own creation.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/economy/PlayerSaveEntity.h"
#include "game/economy/SettingsSaveEntity.h"

namespace App::SaveSystem {

class SaveEntities : public Engine::Behaviour {
public:
    static constexpr const char* RootKeyPrefix = "SaveRoot";

    std::shared_ptr<PlayerSaveEntity> PlayerSave();
    std::shared_ptr<SettingsSaveEntity> SettingsSave();
    void Dump();
    bool Initialized() const { return initialized; }

protected:
    void Awake() override;

private:
    void Init();

    std::shared_ptr<PlayerSaveEntity> playerSave;
    std::shared_ptr<SettingsSaveEntity> settingsSave;
    bool initialized = false;
};

}  // namespace App::SaveSystem
