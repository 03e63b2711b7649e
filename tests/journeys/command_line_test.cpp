/*
 * Runs the game as its own process and checks how it takes wrong input at three points: commands
 * while it plays, arguments at its launch, and a settings file. A refused command must leave it
 * running, a bad argument must end it with status 1, and bad settings must still let it start. The
 * last test sets the notice on the screen beside the log in the data folder.
 */
#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "platform/storage/data_folder.h"
#include "tests/support/customer.h"

namespace test {
namespace {

TEST(Playtest, AnswersBadCommandsWithAnErrorAndGoesOn) {
    Player player;
    for (const char* command : {"fly", "", "wait", "wait soon", "wait -1", "key Nokey down", "tap \"open"}) {
        EXPECT_EQ(player.Try(command)["ok"], false) << command;
    }
    // Half a second is 30 frames at 60 a second. The clock must then read 0.5, so none of the
    // refused waits may have moved it.
    EXPECT_EQ(player.Do("wait 0.5")["frames"], 30);
    EXPECT_NEAR(player.Look()["time"].get<double>(), 0.5, 1e-6);
    EXPECT_EQ(player.Quit(), 0);
}

TEST(Playtest, AQualitySetBeforeTheMenuOutlastsTheMenusOwnChoice) {
    Player player;
    player.Do("quality 1");
    player.Do("level Arena None vaz2109 0");
    EXPECT_EQ(player.Look()["quality"], 1);
}

TEST(CommandLine, BadInputEndsTheGameWithOneClearLine) {
    const TempFolder folder;
    platform::WriteFileAtomically(folder / "broken.json", "{ oops");
    const struct {
        std::vector<std::string> arguments;
        const char* complaint;
    } cases[]{
        {{"--bogus"}, "--bogus"},
        {{"--size", "big"}, "1280x720"},
        {{"--set", "no.such=1"}, "no.such"},
        {{"--set", "device.language=xx"}, "device.language"},
        {{"--data-dir", folder / "broken.json/below"}, "data folder"},
        {{}, "display"},
    };
    const std::vector<std::string> noDisplay{
        "DISPLAY",         "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "HOME=" + folder.Path().string(),
        "XDG_RUNTIME_DIR", "XDG_DATA_HOME",   "XDG_CONFIG_HOME"};
    // Taken by value, since cases is const and the program's path goes in front of the arguments.
    for (auto [command, complaint] : cases) {
        command.insert(command.begin(), Program("crumple"));
        const ChildProcess::Result run = ChildProcess::Run(command, noDisplay);
        EXPECT_EQ(run.status, 1) << complaint;
        EXPECT_THAT(run.output, testing::HasSubstr(complaint));
        // One newline means one finished line: a second message fails here, and so does a line
        // left open.
        EXPECT_EQ(std::ranges::count(run.output, '\n'), 1) << run.output;
    }
}

TEST(CommandLine, ABadSettingsFileStartsTheGameWithTheGoodEntriesAndNamesTheBadOnScreenAndInTheLog) {
    const TempFolder folder;
    // The language is the one good entry. Among the others, 70000 is above the highest port
    // number, 65535.
    platform::WriteFileAtomically(folder / "mixed.json", R"({"device": {"language": "ru"}, "nobody": 1,
        "relay": {"local_port": 70000, "timeout": -1}, "adverts": {"available": "yes"}})");
    platform::WriteFileAtomically(folder / "empty.json", "");
    std::filesystem::create_directory(folder / "folder.json");
    const struct {
        const char* file;
        std::vector<std::string> named;
    } cases[]{
        {"mixed.json", {"nobody", "relay.local_port", "relay.timeout", "adverts.available"}},
        {"empty.json", {"empty.json"}},
        {"folder.json", {"folder.json"}},
    };
    for (const auto& [file, named] : cases) {
        SCOPED_TRACE(file);
        Customer player{{"--settings", folder / file}};
        const std::string log = engine::ReadFile(player.DataFolder() / "crumple.log").value_or("");
        for (const std::string& entry : named) {
            EXPECT_TRUE(player.Sees(entry));
            EXPECT_THAT(log, testing::HasSubstr(entry));
        }
        // Where the whole file is unusable, the first name is the file itself; for mixed.json it
        // is the entry nobody.
        EXPECT_THAT(log, testing::HasSubstr(named.front() == file ? "is set aside whole" : "has nobody set aside"));
        // file is a bare pointer, so the std::string is needed to compare letters and not
        // addresses.
        EXPECT_EQ(player.Sees("ИГРАТЬ") || player.Sees("Играть"), file == std::string{"mixed.json"})
            << "the language is kept";
        player.Tap("Accept");
        EXPECT_TRUE(player.CanTap("Tabs/Cars"));
        player.ExpectNoErrors();
    }
}

}  // namespace
}  // namespace test
