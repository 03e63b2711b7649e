/*
 * Checks that the analytics file stays small without cutting a line, and that fetched values
 * replace the old ones only when a fetch succeeds.
 */
#include "engine/core/assets.h"
#include "engine/core/text.h"
#include "platform/analytics/analytics_service.h"
#include "platform/analytics/remote_values.h"
#include "platform/storage/settings.h"
#include "tests/support/data_folder_fixture.h"
#include "tests/support/waiting.h"
#include "tests/support/web_server.h"

using namespace platform;

namespace {

using Analytics = test::WithDataFolder;

void FetchFrom(const std::string& source) {
    Settings::Set("remote.source", source);
    RemoteValues::Fetch();
    // Returns once the fetch has ended, whether it succeeded or failed.
    test::AwaitInGame([] { return !RemoteValues::IsFetching(); });
}

TEST_F(Analytics, TheFileStaysWithinItsLimitAndKeepsTheLatestLinesWhole) {
    Settings::Set("analytics.file_limit", "2000");
    // The line break must be escaped and the invalid UTF-8 byte must not spoil the JSON, or the
    // lines could not be parsed below.
    for (int i = 0; i < 100; ++i) AnalyticsService::Log("tick", {{"i", i}, {"text", "a\nb\xff"}});

    const std::string file = *engine::ReadFile(AnalyticsService::File());
    EXPECT_LE(file.size(), 2000u);
    const auto lines = engine::Split(engine::Trim(file), '\n');
    ASSERT_GT(lines.size(), 5u);
    // The kept lines must be the last ones: with 8 left, they run from 92 to 99.
    int expected = 100 - static_cast<int>(lines.size());
    for (const std::string& line : lines) EXPECT_EQ(nlohmann::json::parse(line)["parameters"]["i"], expected++);
}

TEST_F(Analytics, RemoteValuesComeFromAFileOrTheWebAndOutliveAFailedFetch) {
    WriteFileAtomically(folder / "values.json", R"({"greeting": "hello"})");
    FetchFrom(folder / "values.json");
    EXPECT_EQ(RemoteValues::Find("greeting"), "hello");

    test::WebServer server;
    server.Trust();
    server.Serve("values", {R"({"factor": 3})"});
    server.Serve("broken", {"[1, "});
    for (const char* page : {"values", "broken", "missing"}) {
        FetchFrom(server.Root() + page);
        // "broken" and "missing" fail, so the 3 from "values" must remain, read as text.
        EXPECT_EQ(RemoteValues::Find("factor"), "3") << page;
        // The first good web fetch drops what came from the file instead of merging with it.
        EXPECT_EQ(RemoteValues::Find("greeting"), std::nullopt) << page;
    }
}

}  // namespace
