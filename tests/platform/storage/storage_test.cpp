#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/core/assets.h"
#include "platform/storage/settings.h"
#include "tests/support/data_folder_fixture.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace platform {
namespace {

using Storage = test::WithDataFolder;

TEST_F(Storage, PreferencesKeepTheirTypesAcrossRuns) {
    const std::string awkward{"it's\0\xff", 6};
    Preferences::SetInt("你", -7);
    Preferences::SetFloat("whole", 2);
    Preferences::SetString("text", awkward);
    Preferences::SetInt("gone", 1);
    Preferences::Save();
    Preferences::Remove("gone");
    ReopenPreferences();

    EXPECT_EQ(Preferences::GetInt("你"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetString("text"), awkward);
    EXPECT_EQ(Preferences::GetInt("text", 5), 5);
    EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(Storage, DamagedPreferencesAreKeptAsideAndBegunAfresh) {
    const test::LogCapture log;
    const std::string noise(5000, 'x');
    Preferences::Close();
    WriteFileAtomically(folder / "preferences.db", noise);
    ReopenPreferences();
    Preferences::SetInt("new", 1);
    ReopenPreferences();

    EXPECT_EQ(Preferences::GetInt("new"), 1);
    EXPECT_EQ(engine::ReadFile(folder / "preferences.db.damaged"), noise);
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("afresh")));
}

TEST_F(Storage, AKilledWriterLeavesTheOldStateOrTheNewButNoMixture) {
    constexpr size_t kFileSize = 300'000;
    WriteFileAtomically(folder / "file", std::string(kFileSize, '-'));
    for (int round = 0; round < 25 || Preferences::GetInt("first") == 0; ++round) {
        ASSERT_LT(round, 400) << "nothing was ever stored";
        Preferences::Close();
        const pid_t writer = fork();
        if (writer == 0) {
            ReopenPreferences();
            for (int n = 1;; ++n) {
                Preferences::SetInt("first", n);
                WriteFileAtomically(folder / "file", std::string(kFileSize, static_cast<char>('a' + n % 26)));
                Preferences::SetInt("second", n);
                test::RunFrames();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds{1700 * round});
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        ReopenPreferences();
        EXPECT_EQ(Preferences::GetInt("first"), Preferences::GetInt("second"));
        const std::string file = engine::ReadFile(folder / "file").value();
        EXPECT_TRUE(file == std::string(kFileSize, file[0]));
    }
}

TEST(Settings, TakeOnlyKnownKeysAndFittingValues) {
    Settings::ApplyText(R"({"bundles": {"timeout": 5, "server": "a"}})");
    Settings::Set("bundles.server", "12");
    EXPECT_EQ(Settings::GetInt("bundles.timeout"), 5);
    EXPECT_EQ(Settings::GetString("bundles.server"), "12");

    EXPECT_THROW(Settings::Set("bundles.timeout", "soon"), SettingsError);
    for (const char* text : {"{", "[]", R"({"nobody": 1})", R"({"bundles.enabled": 1})"}) {
        EXPECT_THROW(Settings::ApplyText(text), SettingsError) << text;
    }
}

}  // namespace
}  // namespace platform
