// Settings read back from the store are trusted only within the range the options can store.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/economy/SettingsSaveEntity.h"
#include "tests/game/SaveTestSupport.h"

namespace {

using App::SaveSystem::SettingsSaveEntity;

TEST(StoredSettings, ACameraSensitivityOutsideTheOptionsRangeIsRefusedForTheDefault) {
    struct Case {
        float stored;
        float read;
    };
    // The minimum itself is accepted. NaN has its own row because it compares false with both ends
    // of a range, so a plain "too low or too high" check would let it through.
    const Case cases[] = {{0.5f, 0.5f},
                          {SettingsSaveEntity::MinSensitivity, SettingsSaveEntity::MinSensitivity},
                          {1e38f, SettingsSaveEntity::DefaultSensitivity},
                          {-0.4f, SettingsSaveEntity::DefaultSensitivity},
                          {0.0f, SettingsSaveEntity::DefaultSensitivity},
                          {std::numeric_limits<float>::infinity(), SettingsSaveEntity::DefaultSensitivity},
                          {std::nanf(""), SettingsSaveEntity::DefaultSensitivity}};
    for (const Case& c : cases) {
        // A new store per row keeps one row's values out of the next.
        GameTests::StoreWorld w;
        SettingsSaveEntity settings("SaveRoot", "Settings");
        w.store->SetFloat(settings.EntityKey() + "|Param:screenSensitivyX", c.stored);
        // The other axis holds a valid value, which must survive when its neighbour is refused.
        w.store->SetFloat(settings.EntityKey() + "|Param:screenSensitivyY", 0.6f);
        Engine::LogCapture log;
        settings.Load();
        EXPECT_EQ(settings.screenSensitivyX, c.read) << c.stored;
        EXPECT_EQ(settings.screenSensitivyY, 0.6f) << c.stored;
        // One line is expected per refusal. NaN never equals itself, so its row counts as refused.
        EXPECT_EQ(log.CountContaining("Saved screenSensitivyX"), c.read == c.stored ? 0 : 1) << c.stored;
    }
}

}  // namespace
