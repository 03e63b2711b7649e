#include <gmock/gmock.h>

#include "platform/storage/data_folder.h"
#include "tests/support/player.h"

namespace test {
namespace {

TEST(Playtest, AnswersBadCommandsWithAnErrorAndGoesOn) {
    Player player;
    for (const char* command : {"fly", "", "wait", "wait soon", "wait -1", "key Nokey down", "tap \"open"}) {
        EXPECT_EQ(player.Try(command)["ok"], false) << command;
    }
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
        {{"--settings", folder / "broken.json"}, "broken.json"},
        {{"--data-dir", folder / "broken.json/below"}, "data folder"},
        {{}, "display"},
    };
    const std::vector<std::string> noDisplay{
        "DISPLAY",         "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "HOME=" + folder.Path().string(),
        "XDG_RUNTIME_DIR", "XDG_DATA_HOME",   "XDG_CONFIG_HOME"};
    for (auto [command, complaint] : cases) {
        command.insert(command.begin(), Program("crumple"));
        const ChildProcess::Result run = ChildProcess::Run(command, noDisplay);
        EXPECT_EQ(run.status, 1) << complaint;
        EXPECT_THAT(run.output, testing::HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(run.output, '\n'), 1) << run.output;
    }
}

}  // namespace
}  // namespace test
