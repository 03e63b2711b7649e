/*
 * Checks the frame around the battles: title, menu, settings, quitting, and what survives a
 * restart, a kill or ruined files. Most tests steer a Player by commands and read its look. The
 * last one runs the real program on a virtual X display, where it can be reached only by keys and
 * clicks, and borrows the position of a button from a Player of the same window size.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>
#include <random>

#include "tests/support/player.h"
#include "tests/support/waiting.h"

using test::ChildProcess;
using test::Json;
using test::Player;

namespace {

void OpenSettings(Player& player) {
    player.Do("until-scene Menu");
    player.Tap("OpenSettings");
    player.Wait(0.5);
}

// Gives the first control whose path ends in the name, as a copy that outlives the look. It throws
// when there is none, so a caller need not check for an empty answer.
Json ControlEndingIn(Player& player, const std::string& name) {
    const Json look = player.Look();
    for (const Json& control : look["controls"]) {
        if (control["path"].get<std::string>().ends_with(name)) return control;
    }
    throw std::runtime_error{"no control " + name};
}

void ExpectEveryLabelReadable(Player& player) {
    const Json labels = player.Look()["labels"];
    // The loop below would be content with no labels at all, so their presence is checked first.
    EXPECT_FALSE(labels.empty());
    for (const Json& label : labels) EXPECT_TRUE(label["text"] != "####" && !label.contains("overflows")) << label;
}

// WNOHANG makes waitid return 0 for a child that still runs as well, leaving si_pid at zero, so
// both have to be tested. WNOWAIT leaves the exit status in place for Finish to collect later.
bool HasExited(const ChildProcess& process) {
    siginfo_t info{};
    return waitid(P_PID, process.Id(), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0;
}

}  // namespace

TEST(Shell, TheTitleLeadsToTheMenuInAboutThreeSecondsInEitherLanguage) {
    for (const auto& [language, loading, question] :
         {std::tuple{"en", "LOADING", "Do you want to quit?"}, {"ru", "ЗАГРУЗКА", "Выйти из игры?"}}) {
        Player player{{"--set", std::string{"device.language="} + language, "--size", "1024x768"}};
        player.Do("until-scene MainMenu");
        EXPECT_TRUE(player.Sees(loading));
        ExpectEveryLabelReadable(player);
        player.Do("until-scene Menu");
        EXPECT_LT(player.Look()["time"], 3.5);

        OpenSettings(player);
        ExpectEveryLabelReadable(player);
        player.Tap("Close");
        player.Wait(0.5);
        // Escape asks about quitting only from the bare menu, which is why the settings were
        // closed before.
        player.Do("key Escape press");
        player.Wait(0.5);
        EXPECT_TRUE(player.Sees(question));
        ExpectEveryLabelReadable(player);
        player.Tap("Cancel");
        player.Wait(0.5);
        EXPECT_FALSE(player.Sees(question));
        player.ExpectNoErrors();
    }
}

TEST(Shell, SettingsSurviveARestartAndAKill) {
    for (const bool killed : {false, true}) {
        Player player{{"--set", "device.language=en", "--set", "device.memory_mb=8000"}};
        OpenSettings(player);
        // Shows that the game starts from another quality, so the 1 found after the restart can
        // only come from the tap.
        EXPECT_EQ(player.Look()["quality"], 4);
        for (const char* control : {"Quality/1", "Volume/Slider", "CarVolume/Slider", "Русский"}) player.Tap(control);
        // A killed game has no chance to save on its way out, so this round passes only if the
        // settings were written before.
        if (killed) player.Kill();
        player.Restart();

        OpenSettings(player);
        const Json look = player.Look();
        EXPECT_TRUE(player.Sees("НАСТРОЙКИ"));
        EXPECT_EQ(look["quality"], 1);
        EXPECT_NEAR(look["volume"], 0.5, 0.01);
        EXPECT_NEAR(look["bus_volume"], 0.5, 0.01);
        EXPECT_THAT(look["labels"].dump(), testing::HasSubstr("Quality/1/On/"));
        player.ExpectNoErrors();
    }
}

TEST(Shell, MutesSurviveARestart) {
    Player player;
    const auto openSettings = [&] {
        player.Do("until-scene Menu");
        player.Tap("OpenSettings");
        player.Wait(1);
    };
    openSettings();
    player.Tap("MuteMusic");
    player.Tap("Mute");
    player.Restart();
    // Read before the settings are opened, so the mute must have been applied by the start itself
    // and not by the panel.
    EXPECT_EQ(player.Look()["volume"], 0);
    EXPECT_EQ(player.Look()["music_muted"], true);
    openSettings();
    player.Tap("Mute");
    player.Tap("MuteMusic");
    EXPECT_EQ(player.Look()["volume"], 1);
    EXPECT_EQ(player.Look()["music_muted"], false);
    player.ExpectNoErrors();
}

TEST(Shell, ARuinedDataFolderDoesNotKeepThePlayerFromTheMenu) {
    std::mt19937 random{7};
    // Three kinds of damage: emptied, cut to half, and overwritten with noise 100 bytes longer
    // than the file was. The generator has a fixed seed, so the noise repeats from run to run.
    const std::function<void(const std::filesystem::path&)> ruins[]{
        [](const auto& file) { resize_file(file, 0); },
        [](const auto& file) { resize_file(file, file_size(file) / 2); },
        [&](const auto& file) {
            std::string noise(file_size(file) + 100, 0);
            for (char& byte : noise) byte = static_cast<char>(random());
            std::ofstream{file, std::ios::binary} << noise;
        },
    };
    Player player;
    for (const auto& ruin : ruins) {
        OpenSettings(player);
        player.Tap("Quality/0");
        // Killed before the files are touched, so that the game cannot write good ones over them
        // as it quits.
        player.Kill();
        for (const auto& entry : std::filesystem::recursive_directory_iterator{player.DataFolder()}) {
            if (entry.is_regular_file()) ruin(entry.path());
        }
        player.Restart();
        player.Do("until-scene Menu");
        EXPECT_TRUE(player.Sees("damaged"));
        player.Tap("Accept");
    }
    OpenSettings(player);
    EXPECT_TRUE(player.CanTap("Quality/0"));
}

TEST(Shell, APhoneAsksForARatingOnTheSecondVisitOnly) {
    Player player{{"--set", "device.profile=phone"}};
    // The restart sits in the loop's step, so each visit is a new start on the same data folder.
    // The link must be there on visit 2 and absent on 1, 3 and 4.
    for (int visit = 1; visit <= 4; ++visit, player.Restart()) {
        player.Do("until-scene Menu");
        player.Wait(1.5);
        EXPECT_EQ(player.Look()["device"].dump().find("link market://") != std::string::npos, visit == 2) << visit;
    }
}

/// Only the menu answers Escape, so a game that quits in this way has reached it.
TEST(Shell, TheRealGameReachesItsMenuInAWindowAndQuitsWhenAsked) {
    // The real game cannot be asked where its button is, so a steered copy with the same window
    // size tells first.
    Player scout{{"--size", "640x360"}};
    scout.Do("until-scene Menu");
    scout.Do("key Escape press");
    scout.Wait(0.5);
    const Json accept = ControlEndingIn(scout, "Accept");

    // With -displayfd Xvfb picks a free display itself and writes its number to that descriptor
    // once it is ready. Reading the line below therefore gives the number and also waits for the
    // server.
    ChildProcess server{{"Xvfb", "-displayfd", "1", "-screen", "0", "640x360x24"}};
    const std::vector<std::string> environment{"DISPLAY=:" + server.ReadLine().value(), "SDL_VIDEODRIVER=x11"};
    const test::TempFolder data;
    ChildProcess game{{test::Program("crumple"), "--data-dir", data.Path(), "--size", "640x360"}, {environment, true}};
    ChildProcess::Run({"xdotool", "search", "--sync", "--name", "Crumple", "windowfocus"}, environment);
    // The whole round of key, move and click is repeated, because an Escape pressed before the
    // menu is up has no effect. The control's y counts from the bottom and the screen's from the
    // top: 120 becomes 360 - 120 = 240.
    test::Await([&] {
        ChildProcess::Run({"xdotool", "key", "Escape", "sleep", "0.7", "mousemove", accept["x"].dump(),
                           std::to_string(360 - accept["y"].get<int>()), "click", "1", "sleep", "0.3"},
                          environment);
        return HasExited(game);
    });

    // Reads until the output ends, and only then collects the exit status.
    while (const auto line = game.ReadLine())
        EXPECT_THAT(*line, testing::Not(testing::ContainsRegex("^[0-9:.]+ error ")));
    EXPECT_EQ(game.Finish(), 0);
}
