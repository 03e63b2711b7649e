/*
 * Opens the hidden menu from the settings on a phone profile, switches its tools on and checks
 * their effect on a real drive. Most tests follow one path: open the menu, tap a toggle, load the
 * arena, measure a drive, change a value in a panel and repeat the same drive. Several restart the
 * game to see which settings were kept. The last test stands apart and reads the scheduled
 * reminder from the data folder.
 */
#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/core/math.h"
#include "tests/support/player.h"

namespace test {
namespace {

class HiddenMenu : public testing::Test {
protected:
    ~HiddenMenu() override { player.ExpectNoErrors(); }

    void TapVersion(int times) {
        for (int i = 0; i < times; ++i) player.Do("tap Version");
        player.Wait(0.2);
    }

    void Enter(const std::string& field, const std::string& text) {
        player.Tap(field);
        // Clears what an earlier try left, up to eight characters; otherwise "960" followed by
        // "96040" would read "96096040".
        for (int i = 0; i < 8; ++i) player.Do("key Backspace press");
        player.Do("type {}", text);
    }

    void OpenSettings() {
        player.Do("until-scene Menu");
        // Gives the daily pass dialog time to appear, so that the check below can close it before
        // the settings are tapped.
        player.Wait(1);
        if (player.CanTap("DailyPass/Dialog/Frame/Close")) player.Tap("DailyPass/Dialog/Frame/Close");
        player.Tap("OpenSettings");
    }

    void Open() {
        OpenSettings();
        TapVersion(6);
        Enter("InputField", "9604");
        player.Tap("Enter");
    }

    // The toggle is set before the level loads, and the menu is closed in between.
    void SwitchOnAndDrive(const std::string& toggle) {
        Open();
        player.Tap(toggle);
        player.Tap("Close");
        player.Do("level Arena None vaz2109 0");
    }

    /// The player's car after some seconds in the clear lane, from `speed` and with these keys held.
    Json Drive(const std::vector<std::string>& keys, float speed, float seconds) {
        // Each drive starts from the same spot with yaw 0, so two results can be compared and the
        // returned yaw is the turn made.
        player.Do("place 0 0.2 -60 0 {}", speed);
        for (const std::string& key : keys) player.Do("key {} down", key);
        player.Wait(seconds);
        // Released again, or the next drive would begin with these keys still held.
        for (const std::string& key : keys) player.Do("key {} up", key);
        return OwnCar(player.Look());
    }

    Player player{{"--set", "device.profile=phone"}};
};

TEST_F(HiddenMenu, SixQuickTapsAndTheRightCodeOpenIt) {
    OpenSettings();
    TapVersion(5);
    // The pause breaks the run of taps: five and five do not open the dialog. The single tap after
    // them makes six, as the 0.2 s at the end of TapVersion is short enough to keep a run going.
    player.Wait(8);
    TapVersion(5);
    EXPECT_EQ(player.Look()["scene"], "Menu");
    TapVersion(1);
    for (const char* code : {"960", "96040"}) {
        Enter("InputField", code);
        player.Tap("Enter");
    }
    player.Tap("Cancel");

    Open();
    for (const char* control : {"Rate app", "Test Helper", "Clear data", "Debug Qel", "Unlock progress", "Enable Music",
                                "Update bundles", "Debug Ads", "CAR SETTINGS", "ENEMY COUNT CONFIG"}) {
        EXPECT_TRUE(player.CanTap(control)) << control;
    }
    player.Tap("Enable Music");
    EXPECT_TRUE(player.Look()["music_muted"]);
    player.Tap("Close");
    // Reaching the settings once more shows that the closed menu no longer covers the garage.
    OpenSettings();
}

TEST_F(HiddenMenu, AdvertsComeOnDemandAndTheOverlaySetsTheTimeScale) {
    player.Wait(6);
    Open();
    for (const auto& [button, status] : {std::pair{"Interstitial", "Completed"}, {"Rewarded", "Reward received"}}) {
        player.Tap(button);
        // The advert covers the menu while it plays, so the button beneath cannot be tapped.
        EXPECT_FALSE(player.CanTap("Test Helper"));
        player.Wait(7);
        EXPECT_TRUE(player.Sees(status));
    }
    player.Tap("Test Helper");
    player.Tap("Close");
    // Tapped by its place on the screen, so this pair of numbers has to follow the overlay's
    // layout.
    player.Do("tap 325 340");
    EXPECT_EQ(player.Look()["time_scale"], 2.5);
}

TEST_F(HiddenMenu, TheDriftPanelChangesTheCarAndKeepsItsSlots) {
    SwitchOnAndDrive("Activate Drift Tuning In Scenes");
    const float usualTurn = Drive({"Right"}, 6, 1.5)["yaw"];
    player.Tap("DriftTuning/Open");
    EXPECT_EQ(player.Look()["time_scale"], 0);
    // Carried about by its frame.
    const auto applyAt = [&] {
        const Json look = player.Look();
        for (const Json& control : look["controls"]) {
            if (control["path"].get<std::string>().ends_with("/Apply"))
                return engine::Vec2{control["x"].get<float>(), control["y"].get<float>()};
        }
        // Ends the test with a clear message instead of comparing made-up coordinates.
        throw std::runtime_error{"no Apply"};
    };
    const engine::Vec2 apply = applyAt();
    // The drag runs from 640 to 440 and from 668 to 568, so the panel and its Apply button should
    // move by -200 and -100.
    player.Do("drag 640 668 440 568 0.5");
    EXPECT_NEAR(applyAt().x, apply.x - 200, 10);
    EXPECT_NEAR(applyAt().y, apply.y - 100, 10);
    for (int i = 0; i < 4; ++i) player.Tap("Max steer angle/Less");
    player.Tap("Slot2/Save");
    player.Tap("Apply");
    EXPECT_LT(Drive({"Right"}, 6, 1.5)["yaw"], usualTurn / 2);

    player.Restart();
    SwitchOnAndDrive("Activate Drift Tuning In Scenes");
    EXPECT_GT(Drive({"Right"}, 6, 1.5)["yaw"], usualTurn * 0.9f) << "until a slot is applied";
    player.Tap("DriftTuning/Open");
    player.Tap("Slot2/Load");
    // Closed without Apply: loading the slot is enough to change the car.
    player.Tap("DriftTuning/Panel/Frame/Close");
    EXPECT_LT(Drive({"Right"}, 6, 1.5)["yaw"], usualTurn / 2);
}

TEST_F(HiddenMenu, TheDamagePanelCanMakeACrashFree) {
    SwitchOnAndDrive("Activate Damage Tuning In Scenes");
    player.Tap("DamageTuning/Open");
    for (int i = 0; i < 3; ++i) player.Tap("Deformation strength/Less");
    player.Tap("Apply");
    player.Do("place 0 0.2 90 0 20");
    player.Wait(3);
    const Json car = OwnCar(player.Look());
    // A low speed after starting at 20 shows that the car did hit something, so the small dent
    // below means a crash without damage.
    EXPECT_LT(car["speed"], 5);
    EXPECT_LT(car["dent"], 0.05);
}

TEST_F(HiddenMenu, AnOpenTuningPanelCoversTheOtherOne) {
    // Spelled out here because SwitchOnAndDrive takes a single toggle and this test needs both.
    Open();
    for (const char* toggle : {"Activate Damage Tuning In Scenes", "Activate Drift Tuning In Scenes"})
        player.Tap(toggle);
    player.Tap("Close");
    player.Do("level Arena None vaz2109 0");
    player.Tap("DamageTuning/Open");
    EXPECT_FALSE(player.CanTap("DriftTuning/Open"));
    player.Tap("DamageTuning/Panel/Frame/Close");
    EXPECT_EQ(player.Look()["time_scale"], 1);
    player.Tap("DriftTuning/Open");
    EXPECT_FALSE(player.CanTap("DamageTuning/Open"));
    player.Tap("Apply");
    EXPECT_EQ(player.Look()["time_scale"], 1);
}

TEST_F(HiddenMenu, TheCarSettingsMenuChangesTheCarAndExportsItsRecord) {
    SwitchOnAndDrive("CAR SETTINGS");
    const float usualSpeed = Drive({"Up"}, 0, 3)["speed"];
    player.Tap("OpenCarSettings");
    Enter("Max motor torque/Value", "40");
    Enter("Max RPM/Value", "fast");
    player.Tap("Export");
    // The upper bound shows that the lower torque took effect, the lower one that the car still
    // drives although "fast" is no number.
    EXPECT_THAT(Drive({"Up"}, 0, 3)["speed"], testing::AllOf(testing::Gt(0.5), testing::Lt(usualSpeed * 0.6f)));

    player.Restart();
    SwitchOnAndDrive("CAR SETTINGS");
    player.Tap("OpenCarSettings");
    // The value typed before the restart is still shown, so it was kept; Reset then removes it.
    EXPECT_TRUE(player.CanTap("40"));
    player.Tap("Max motor torque/Reset");
    EXPECT_FALSE(player.CanTap("40"));
}

TEST(Reminder, EachStartAndEachLanguageMovesTheSameOne) {
    Player player({"--set", "device.profile=phone", "--set", "device.language=English"});
    const auto onlyReminder = [&] {
        const Json scheduled = Json::parse(*engine::ReadFile(player.DataFolder() / "notifications.json"));
        EXPECT_EQ(scheduled.size(), 1u);
        // The deduced return type is a value, so the caller gets a copy that outlives `scheduled`.
        return scheduled.front();
    };
    player.Do("until-scene Menu");
    const Json first = onlyReminder();
    // The shifted clock makes the new reminder differ from the first, while onlyReminder still
    // insists on a single entry: it is replaced, not added to.
    player.Restart({"--set", "device.clock_offset_hours=5"});
    player.Do("until-scene Menu");
    const Json second = onlyReminder();
    EXPECT_NE(second, first);
    player.Tap("OpenSettings");
    player.Tap("Russian");
    EXPECT_NE(onlyReminder()["title"], second["title"]);
    player.ExpectNoErrors();
}

}  // namespace
}  // namespace test
