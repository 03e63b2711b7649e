/*
 * Checks which events leave the game and in what form, and how remote values come in. Events are
 * read back from the log in the data folder, while remote values come from a JSON file that a test
 * writes before it launches. Whether anything is sent or fetched depends on the device: a phone
 * does both, a desktop neither.
 */
#include "game/services/analytics/analytics_manager.h"
#include "game/services/analytics/remote_config.h"
#include "platform/storage/data_folder.h"
#include "tests/support/running_game.h"

namespace game {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

class GameAnalytics : public test::RunningGame {
protected:
    // Writes the file at once and returns the setting that points to it, so calling it among the
    // arguments of Launch has the file ready in time.
    std::string RemoteValuesSetting(const std::string& values) {
        platform::WriteFileAtomically(folder / "remote.json", values);
        return "remote.source=" + (folder / "remote.json").string();
    }
    std::vector<json> Logged(std::string_view name) { return test::EventsLogged(folder.Path(), name); }
};

TEST(AnalyticsMessage, IsSplitIntoTypedFields) {
    const std::pair<const char*, AnalyticsFields> cases[]{
        {"level:3;;time: 12.5 ;mode:arena:more", {{"level", 3}, {"time", 12.5f}, {"mode", "arena"}}},
        {"-1", {{"message", "-1"}}},
        {"a:-1;b:1.2.3;c:99999999999;d:1e3;e: ",
         {{"a", "-1"}, {"b", "1.2.3"}, {"c", "99999999999"}, {"d", "1e3"}, {"e", ""}}},
        {":;", {}},
    };
    for (const auto& [message, fields] : cases)
        EXPECT_EQ(AnalyticsManager::ConvertStringToFieldss(message), fields) << message;
    EXPECT_ANY_THROW(AnalyticsManager::ConvertStringToFieldss("a:1;a:2"));
    // Both parts would be filed under "message", and a key may not occur twice.
    EXPECT_ANY_THROW(AnalyticsManager::ConvertStringToFieldss("one;two"));
}

TEST_F(GameAnalytics, APhoneSendsWhatIsWithinTheLimits) {
    Launch({kPhone});
    std::string longText;
    for (int i = 0; i < 150; ++i) longText += "я";
    const std::string longest(40, 'n');
    // The text is 300 bytes long after its leading space is trimmed, and is cut to 200, or 100
    // letters. A field without a value is sent as 0 and a flag as "True".
    AnalyticsManager::Log(longest, {{"text", " " + longText}, {"none", {}}, {"real", 0.5f}, {"flag", true}});
    AnalyticsManager::Log(longest + "n");
    const std::string longestInLetters = longText.substr(0, 80);  // 40 characters, each two bytes.
    // Names are measured in characters, not bytes: these 80 bytes are 40 letters and pass, while
    // the 41 letters above do not.
    AnalyticsManager::Log(longestInLetters, "n", 1);
    AnalyticsManager::Log("huge", "number", int64_t{1} << 40);

    EXPECT_THAT(Logged(longest),
                ElementsAre(json{{"text", longText.substr(0, 200)}, {"none", 0}, {"real", 0.5}, {"flag", "True"}}));
    EXPECT_THAT(Logged(longestInLetters), ElementsAre(json{{"n", 1}}));
    EXPECT_THAT(Logged("huge"), IsEmpty());
    // One error for the name that is too long and one for the number that does not fit.
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(GameAnalytics, ScreenViewsAreSentWhenTheRemoteFactorSaysSoAndMayBeRenamed) {
    // The raw string leaves the escape to the JSON parser, which turns it into the Cyrillic letter
    // that looks like a Latin C. A key typed with the Latin letter would not match.
    Launch({kPhone, RemoteValuesSetting(R"({"\u0421uttingScreenViewEvent": 1})")});
    AwaitScene("Menu");
    // Subscribed after the menu was logged, so only the last view is renamed.
    AnalyticsManager::OnScreenViewLog.Add([](std::string& name, engine::Scene&) { name += " 3"; });
    GoTo("Empty");
    std::vector<std::string> names;
    for (const json& view : Logged("screen_view")) names.push_back(view["screen_name"]);
    EXPECT_THAT(names, ElementsAre("MainMenu", "Menu", "Empty 3"));
}

TEST_F(GameAnalytics, ADesktopSendsNothingAndHasNoRemoteConfiguration) {
    Launch({RemoteValuesSetting(R"({"lives": 3})")});
    AnalyticsManager::Log("event");
    test::RunSeconds(7);
    EXPECT_FALSE(exists(folder / "analytics.jsonl"));
    // The file says 3, but a desktop never reads it and falls back on the default. The
    // configuration still counts as updated, so that nobody waits for it in vain.
    EXPECT_EQ(RemoteConfig::GetInt("lives", 5), 5);
    EXPECT_TRUE(RemoteConfig::IsUpdated());
    EXPECT_THROW(RemoteConfig::GetInt("lives", 5, true), std::out_of_range);
}

TEST_F(GameAnalytics, APhoneReadsTypedRemoteValuesOnceTheyAreFetched) {
    Launch({kPhone,
            RemoteValuesSetting(R"({"lives": 3, "huge": 99999999999, "on": true, "prices": {"a": 1, "b": "x"}})")});
    int updates = 0;
    RemoteConfig::Update([&] { ++updates; });
    // A callback given before the values are there is kept until they are. The second one, given
    // afterwards, is called at once.
    EXPECT_EQ(updates, 0);
    test::RunFrames(4);
    RemoteConfig::Update([&] { ++updates; });
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(RemoteConfig::GetInt("lives"), 3);
    // A value that does not fit an int gives the default instead of a truncated number.
    EXPECT_EQ(RemoteConfig::GetInt("huge", -1), -1);
    EXPECT_TRUE(RemoteConfig::GetBool("on"));
    EXPECT_EQ(RemoteConfig::GetDictionary("prices"), (RemoteConfig::Dictionary{{"a", "1"}, {"b", "x"}}));
}

}  // namespace
}  // namespace game
