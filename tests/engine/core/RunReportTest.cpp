/*
 * Puts broken UTF-8 into a run report and checks that the text still parses as JSON: the stray
 * bytes \xff and \xfe and the cut-off \xc3 each become one U+FFFD (\xef\xbf\xbd), while whole
 * characters come through unchanged.
 */
#include "engine/data/RunReport.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace {

TEST(RunReportTest, TextThatIsNotUtf8ComesOutAsReplacementCharacters) {
    Engine::World world;
    world.SetSceneName("City \xff\xfe", -1);
    Engine::RunReport::AddSection(world, "names", [](Engine::World&) {
        return nlohmann::json{{"hit", "lamp \xc3"}, {"fine", "\xe8\x8b\xb1\xe9\x9b\x84"}};
    });
    std::string text;
    ASSERT_NO_THROW(text = Engine::RunReport::Text(world));
    const auto report = nlohmann::json::parse(text, nullptr, false);
    ASSERT_FALSE(report.is_discarded()) << text;
    EXPECT_EQ(report["scene"], "City \xef\xbf\xbd\xef\xbf\xbd");
    EXPECT_EQ(report["names"]["hit"], "lamp \xef\xbf\xbd");
    EXPECT_EQ(report["names"]["fine"], "\xe8\x8b\xb1\xe9\x9b\x84");
}

}  // namespace
