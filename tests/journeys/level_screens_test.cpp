/*
 * Checks the controls card and the pause page over a running level, reading labels by their paths.
 * The base fixture starts the game with the given arguments and loads the arena; derived fixtures
 * change just those arguments, for a phone or a language.
 */
#include <gtest/gtest.h>

#include "tests/support/player.h"

namespace {

using namespace test;

constexpr const char* kCard = "/ControlsCard/";
constexpr const char* kPage = "/Paused/";

/// The first car, alone in the arena.
class LevelScreens : public testing::Test {
protected:
    // The arguments reach the player in the initializer, before the level is loaded, so a profile
    // or language holds from the start.
    explicit LevelScreens(std::vector<std::string> arguments = {}) : player(std::move(arguments)) {
        player.Do("level Arena None vaz2109 0");
    }
    ~LevelScreens() override { player.ExpectNoErrors(); }

    /// The labels on screen whose paths hold `part`.
    std::vector<Json> LabelsIn(const std::string& part) {
        std::vector<Json> found;
        const Json look = player.Look();
        for (const Json& label : look["labels"]) {
            // Copied, because `look` ends with this method.
            if (label["path"].get<std::string>().find(part) != std::string::npos) found.push_back(label);
        }
        return found;
    }

    std::string FrameRateCaption() {
        const std::vector<Json> captions = LabelsIn("/FrameRate/");
        // An empty string stands for no caption or several, so a comparison fails instead of
        // reading a missing element.
        return captions.size() == 1 ? captions[0]["text"].get<std::string>() : "";
    }

    Player player;
};

TEST_F(LevelScreens, F1ShowsAndHidesTheControlsCardAndEscapeStaysThePauses) {
    EXPECT_TRUE(LabelsIn(kCard).empty()) << "hidden at first";
    player.Do("key F1 press");
    EXPECT_TRUE(player.Sees("CONTROLS"));
    EXPECT_FALSE(LabelsIn(kCard).empty());

    player.Do("key Escape press");
    player.Wait(0.5);
    EXPECT_TRUE(player.CanTap("Resume"));
    EXPECT_FALSE(LabelsIn(kCard).empty()) << "Escape is not the card's";
    player.Tap("Resume");

    player.Do("key F1 press");
    EXPECT_TRUE(LabelsIn(kCard).empty());
}

TEST_F(LevelScreens, TheFrameRateButtonSwitchesTheCapAndTheVirtualClockKeepsToSixty) {
    EXPECT_EQ(player.Look()["frame_rate_cap"], 60);
    player.Tap("Pause");
    EXPECT_EQ(FrameRateCaption(), "Max FPS: 60");
    EXPECT_EQ(player.Look()["frame_rate_cap"], 60) << "opening the pause changes nothing on a computer";

    player.Tap("FrameRate");
    EXPECT_EQ(FrameRateCaption(), "Max FPS: 30");
    EXPECT_EQ(player.Look()["frame_rate_cap"], 30);
    // The cap is 30 here, yet a second of waiting still takes 60 frames: the virtual clock does
    // not follow the cap.
    EXPECT_EQ(player.Do("wait 1")["frames"], 60);

    player.Tap("FrameRate");
    EXPECT_EQ(FrameRateCaption(), "Max FPS: 60");
    EXPECT_EQ(player.Look()["frame_rate_cap"], 60);
}

class LevelScreensOnAPhone : public LevelScreens {
protected:
    LevelScreensOnAPhone() : LevelScreens({"--set", "device.profile=phone"}) {}
};

TEST_F(LevelScreensOnAPhone, ThePauseCapsTheFrameRateAtThirty) {
    // Unlike on a computer, opening the pause is enough to lower the cap; FrameRate is not tapped.
    player.Tap("Pause");
    EXPECT_EQ(FrameRateCaption(), "Max FPS: 30");
    EXPECT_EQ(player.Look()["frame_rate_cap"], 30);
}

class LevelScreensInEveryLanguage : public LevelScreens, public testing::WithParamInterface<const char*> {
protected:
    // GetParam is static and set before the fixture is built, so it can be used here although
    // LevelScreens is constructed before WithParamInterface.
    LevelScreensInEveryLanguage() : LevelScreens({"--set", fmt::format("device.language={}", GetParam())}) {}

    void ExpectEveryLabelFits(const std::string& part) {
        const std::vector<Json> labels = LabelsIn(part);
        // Without this, a wrong path would find no labels and the loop would pass without checking
        // one.
        EXPECT_FALSE(labels.empty()) << part;
        for (const Json& label : labels) {
            EXPECT_TRUE(label["text"] != "" && label["text"] != "####" && !label.contains("overflows")) << label;
        }
    }
};

TEST_P(LevelScreensInEveryLanguage, TheControlsCardAndThePausePageFit) {
    player.Do("key F1 press");
    ExpectEveryLabelFits(kCard);
    player.Tap("Pause");
    ExpectEveryLabelFits(kPage);
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelScreensInEveryLanguage, testing::Values("en", "ru"));

}  // namespace
