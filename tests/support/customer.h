/*
 * Plays a single customer through the menu, the daily pass, adverts and levels by sending text
 * commands to a game and looking at the state it reports. Constructors and ComeBack return only
 * once the menu scene is reached, so the other methods can start tapping. Where the screen that
 * follows is uncertain, methods try several controls and look again instead of assuming one path.
 */
#pragma once

#include <gtest/gtest.h>

#include "tests/support/player.h"

namespace test {

inline constexpr const char* kClosePass = "DailyPass/Dialog/Frame/Close";

/// A player in the menu.
class Customer : public Player {
public:
    explicit Customer(const char* language = "en", const char* size = "1280x720")
        : Player({"--set", fmt::format("device.language={}", language), "--size", size}) {
        Do("until-scene Menu");
    }

    explicit Customer(std::vector<std::string> arguments) : Player(std::move(arguments)) { Do("until-scene Menu"); }

    void ComeBack(int daysLater = 0) {
        // The setting counts hours, so 2 days later gives 48.
        Restart({"--set", fmt::format("device.clock_offset_hours={}", 24 * daysLater)});
        Do("until-scene Menu");
    }

    void TapAll(std::initializer_list<std::string> targets) {
        for (const std::string& target : targets) Tap(target);
    }

    /// The advert service comes up a few seconds after the launch.
    void AwaitAdverts() {
        WaitUntil([](const Json& look) { return look["time"] > 8; }, 10);
    }

    void WatchAdvert(const std::string& offer) {
        AwaitAdverts();
        Tap(offer);
        // The advert is over when a control beneath it can be tapped again: the settings button in
        // the menu, or the close button if the offer was in the daily pass.
        WaitUntil([&](const Json&) { return CanTap("OpenSettings") || CanTap(kClosePass); }, 40);
        Wait(0.5);
    }

    void ClaimDay(int day) {
        const std::string card = fmt::format("Day{}/Claim", day);
        AwaitAdverts();
        TapAll({"OpenDailyPass", card});
        // A card still tappable after the first tap was not claimed by it, and has to be paid for
        // with an advert.
        if (CanTap(card)) WatchAdvert(card);
        EXPECT_FALSE(CanTap(card));
        if (CanTap(kClosePass)) Tap(kClosePass);
    }

    /// Drags the level strip on until the card is in reach.
    void TapLevel(const std::string& card) {
        // Gives up after 12 drags, each moving 300 to the left, so a missing card cannot loop
        // forever.
        for (int drags = 0; drags < 12 && !CanTap("Items/" + card); ++drags) Do("drag 700 360 400 360 1");
        Tap("Items/" + card);
    }

    void LeaveLevel() {
        const auto isOut = [&](const Json& look) {
            if (look["scene"] == "Menu") return true;
            // Only the first exit that works is tapped, and then the state is looked at afresh.
            // Pause comes last, for when nothing else offers a way out.
            for (const char* exit : {"Garage", "Take", "Next", "Cancel", "OK", "Close", "Pause"}) {
                if (Try(fmt::format("tap {}", exit))["ok"]) break;
            }
            return false;
        };
        EXPECT_TRUE(WaitUntil(isOut, 60)) << Look()["controls"];
        Do("until-scene Menu");
    }

    /// Closes whatever is open. False when that does not lead back to the garage.
    bool FindTheGarage() {
        const auto isHome = [&](const Json& look) {
            if (look["scene"] != "Menu") LeaveLevel();
            // Tries every exit in each round, without stopping at the first, because dialogs may
            // lie on top of one another.
            for (const char* exit : {"Cancel", "OK", "Close", "Back", "Leave"}) Try(fmt::format("tap {}", exit));
            return CanTap("Tabs/Cars");
        };
        return WaitUntil(isHome, 40, 1.5);
    }

    int Dollars() { return Look()["dollars"]; }
    Json ShownCar() { return Look()["cars"][0]; }
};

}  // namespace test
