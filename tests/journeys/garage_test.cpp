/*
 * Plays the garage through its controls, as a player does, and checks the car, the money and the
 * words it shows. What lasts from one launch to the next lies in the data folder, in a preferences
 * database and JSON records, and ComeBack starts the game on them again. Several tests edit or
 * damage those files, and most of these do so between Quit and ComeBack, while no game is using
 * them. Fittings reduces a car to what the garage changes, so that the same car can be compared
 * across the garage, a battle and a new launch.
 */
#include <filesystem>
#include <map>
#include <random>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/core/assets.h"
#include "platform/storage/data_folder.h"

#include "tests/support/customer.h"

namespace test {
namespace {

// Each name is also the path of a row in the tuning tab, whose button is the name followed by
// /Buy.
constexpr const char* kCharacteristics[]{"Engine", "MaxSpeed", "Transmission", "Nitro", "Control", "Durability"};

/// What the garage has done to a car.
Json Fittings(const Json& car) {
    Json fittings;
    // Speed, place and the like are left out, since they differ between garage and battle. Paint
    // is rounded to tenths below, so 0.498 and 0.502 both count as 5.
    for (const char* key : {"asset", "paint", "has_skin", "torque", "durability", "drive_wheels"})
        fittings[key] = car[key];
    // Storing a colour costs each channel a step or so.
    for (Json& channel : fittings["paint"]) channel = std::lround(channel.get<double>() * 10);
    return fittings;
}

TEST(Garage, APlayerEarnsBuysTunesPaintsAndDrivesACarAndFindsItAllKept) {
    Customer player;
    player.TapAll({"Items/Sparrow", "WatchForCar"});  // Too soon for an advert.
    player.ExpectNoErrors();
    EXPECT_FALSE(player.CanTap("Car/Play"));
    player.WatchAdvert("WatchForCar");
    EXPECT_TRUE(player.CanTap("Car/Play"));

    // The car costs 1200 and a new player has 1000, so this purchase must fail.
    player.TapAll({"Items/Commissar", "BuyCar"});
    EXPECT_FALSE(player.CanTap("Car/Play"));
    player.ClaimDay(1);
    // The first day pays 200, and 400 when doubled: 1000 + 400.
    EXPECT_EQ(player.Dollars(), 1400);
    player.ComeBack();
    player.Tap("OpenDailyPass");
    EXPECT_FALSE(player.CanTap("Claim"));
    // Day 2 is claimed after ComeBack(1), day 6 after ComeBack(5).
    for (int day = 2; day <= 6; ++day) {
        player.ComeBack(day - 1);
        player.ClaimDay(day);
    }
    // An assertion, because the purchases and sums that follow rest on this balance.
    ASSERT_EQ(player.Dollars(), 3300);
    player.Tap("Items/Comet");
    EXPECT_TRUE(player.CanTap("Car/Play")) << "the gift of the third day";

    player.TapAll({"Items/Commissar", "BuyCar", "Tabs/Tuning"});
    const Json stock = player.ShownCar();
    for (const std::string part : kCharacteristics) player.Tap(part + "/Buy");
    // Skins/1 only tries the skin on. It is paid for by BuySkin below, so the balance read in
    // between holds just the car, six first levels at 120 and four-wheel drive: 3300 - 2420 = 880.
    player.TapAll({"FourWheelDrive/Switch", "Tabs/Paint", "Modes/Skin", "Skins/1"});
    const int beforeSkin = player.Dollars();
    EXPECT_EQ(beforeSkin, 3300 - 1200 - 6 * 120 - 500);
    // A colour is chosen after the skin is bought, and then the skin again: the car must end up
    // wearing the skin, with no second purchase.
    player.TapAll({"BuySkin", "Modes/Colour", "Colours/4", "Modes/Skin"});
    const int left = player.Dollars();
    EXPECT_LT(left, beforeSkin);
    const Json mine = Fittings(player.ShownCar());
    // One engine level adds 30 to the torque of the car as it was bought.
    EXPECT_EQ(mine["torque"], stock["torque"].get<float>() + 30);
    EXPECT_GT(mine["durability"], 0);
    EXPECT_EQ(mine["drive_wheels"], 4);
    EXPECT_EQ(mine["has_skin"], true);

    player.Tap("Car/Play");
    player.TapLevel("Arena");
    player.Tap("DEATH MATCH");
    player.Do("until-scene Arena");
    const Json look = player.Look();
    EXPECT_GT(look["cars"].size(), 1);
    // Durability was among the upgrades bought, so it must be above zero on the player's car and
    // on no other.
    for (const Json& car : look["cars"]) EXPECT_EQ(car["durability"] > 0, car["player"]) << "bots are not upgraded";
    EXPECT_EQ(Fittings(OwnCar(look)), mine);

    player.LeaveLevel();
    EXPECT_EQ(Fittings(player.ShownCar()), mine);
    player.ExpectNoErrors();
    // The same day as the last claim, so no new day of the pass comes between the two looks at the
    // car.
    player.ComeBack(5);
    player.TapAll({"Items/Commissar", "Tabs/Tuning"});
    EXPECT_EQ(Fittings(player.ShownCar()), mine);
    EXPECT_TRUE(player.CanTap("Car/Play"));
    // Each of the six characteristics has its first level, so no row may have gone back to zero.
    EXPECT_FALSE(player.Sees("0 / 10"));
    EXPECT_EQ(player.Dollars(), left);
    player.ExpectNoErrors();
}

/// A way in which the advert for a doubled day does not come.
struct NoAdvert {
    // Serves as the test's name, so it may hold only letters, digits and underscores.
    std::string name;
    std::vector<std::string> arguments;
    bool comesLater;  ///< A second tap, once the advert service is up, shows one.
};

class DoublingTheDay : public testing::TestWithParam<NoAdvert> {};

// The first tap on Claim pays the day's 200, the second asks for the advert that would double it.
// The refusal must leave both the 200 and the offer in place.
TEST_P(DoublingTheDay, WithNoAdvertIsPlainlyRefusedAndTheDayPaysOnce) {
    const NoAdvert& way = GetParam();
    Customer player{way.arguments};
    const int before = player.Dollars();
    // At once: the advert service comes up a few seconds after the launch.
    player.TapAll({"OpenDailyPass", "Day1/Claim", "Day1/Claim"});
    EXPECT_TRUE(player.Sees("No advert now")) << player.Look()["labels"];
    EXPECT_EQ(player.Dollars(), before + 200);
    ASSERT_TRUE(player.CanTap("Day1/Claim")) << "the offer stays for another try";

    player.AwaitAdverts();
    player.WatchAdvert("Day1/Claim");
    // From 1000 dollars this gives 1400 if the advert comes after all, and 1200 if the fault given
    // at launch still holds it back.
    EXPECT_EQ(player.Dollars(), before + (way.comesLater ? 400 : 200));
    player.ExpectNoErrors();
}

// The first case passes no arguments and relies on haste alone: its taps come before the service
// is up.
INSTANTIATE_TEST_SUITE_P(Garage, DoublingTheDay,
                         testing::Values(NoAdvert{"BeforeTheServiceIsUp", {}, true},
                                         NoAdvert{"NoneReady", {"--set", "adverts.fault=not_ready"}, false},
                                         NoAdvert{"NoneCanBeShown", {"--set", "adverts.fault=fail"}, false}),
                         [](const auto& info) { return info.param.name; });

TEST(Garage, ADoublingAdvertClosedBeforeItsEndIsSaidToBeSoInEitherLanguage) {
    for (const auto& [language, words] :
         {std::pair{"en", "closed before its end"}, std::pair{"ru", "закрыта раньше времени"}}) {
        Customer player{language};
        const int before = player.Dollars();
        // Without this wait the second Claim would be refused for want of an advert, and there
        // would be nothing to close.
        player.AwaitAdverts();
        player.TapAll({"OpenDailyPass", "Day1/Claim", "Day1/Claim", "HouseAdverts/Fullscreen/Safe/Close"});
        EXPECT_TRUE(player.Sees(words)) << player.Look()["labels"];
        EXPECT_EQ(player.Dollars(), before + 200);
        EXPECT_TRUE(player.CanTap("Day1/Claim")) << "the offer stays for another try";
        player.ExpectNoErrors();
    }
}

TEST(Garage, WhatCannotBeAffordedStaysAsItWasUntilMoneyComes) {
    Customer player;
    const Json stock = Fittings(player.ShownCar());
    player.Tap("Tabs/Tuning");
    while (player.CanTap("Engine/Buy")) player.Tap("Engine/Buy");
    // Six levels cost 120 + 132 + 144 + 156 + 168 + 180 = 900 of the 1000 dollars. The seventh
    // costs 192, more than the 100 left, and ends the loop.
    EXPECT_TRUE(player.Sees("6 / 10"));
    player.Tap("FourWheelDrive/Switch");
    EXPECT_EQ(player.ShownCar()["drive_wheels"], 2);

    // The purchase is refused but the skin stays on the car as a trial, until the paint tab is
    // tapped again and takes it off.
    player.TapAll({"Tabs/Paint", "Modes/Skin", "Skins/1", "BuySkin"});
    EXPECT_EQ(player.ShownCar()["has_skin"], true);
    player.Tap("Tabs/Paint");
    EXPECT_EQ(player.ShownCar()["has_skin"], false);
    EXPECT_EQ(Fittings(player.ShownCar())["paint"], stock["paint"]);
    EXPECT_EQ(player.Dollars(), 100);

    // The day's 200 makes 300, enough for the seventh level at 192.
    player.TapAll({"OpenDailyPass", "Day1/Claim"});
    player.Wait(5);
    player.TapAll({"Tabs/Tuning", "Engine/Buy"});
    EXPECT_TRUE(player.Sees("7 / 10"));
    player.ExpectNoErrors();
}

// The list of bought skins and the choice of the skin a car wears are stored apart. With the list
// gone the car still wears the skin, but it has to be bought again, at a price.
TEST(Garage, ASkinWhoseRecordWasLostIsOfferedForSaleAgain) {
    Customer player;
    player.TapAll({"Tabs/Paint", "Modes/Skin", "Skins/1", "BuySkin"});
    const int afterBuying = player.Dollars();
    ASSERT_EQ(player.ShownCar()["has_skin"], true);
    remove(player.DataFolder() / "BoughtSkins.json");
    // The copy goes too, so that no record of the purchase is left to read.
    remove(player.DataFolder() / "BoughtSkins.json.copy");

    player.ComeBack();
    EXPECT_EQ(player.ShownCar()["has_skin"], true) << "the choice is stored apart";
    player.TapAll({"Tabs/Paint", "Modes/Skin"});
    EXPECT_TRUE(player.CanTap("BuySkin"));
    player.Tap("BuySkin");
    EXPECT_LT(player.Dollars(), afterBuying);
    EXPECT_FALSE(player.CanTap("BuySkin"));
    player.ExpectNoErrors();
}

// Arena asks for a mode before it starts, while Gift and Tranp go straight to their scenes. The
// number of cars then tells a battle with bots from a drive alone.
TEST(Garage, OnlyABattleWithoutAModeOfItsOwnWaitsForTheWheel) {
    Customer player;
    player.TapAll({"Car/Play", "Items/Arena"});
    EXPECT_TRUE(player.CanTap("TIME BATTLE"));
    // A tap on a point away from the choices closes them without starting a level.
    player.Do("tap 100 20");
    player.Wait(0.5);
    EXPECT_FALSE(player.CanTap("TIME BATTLE"));

    player.TapLevel("Gift");
    player.Do("until-scene Gift");
    EXPECT_GT(player.Look()["cars"].size(), 1);
    player.LeaveLevel();

    // The day was left unclaimed, so the pass offers itself.
    player.TapAll({kClosePass, "Car/Play", "Groups/Single"});
    player.TapLevel("Tranp");
    player.Do("until-scene Tranp");
    EXPECT_EQ(player.Look()["cars"].size(), 1);
    player.ExpectNoErrors();
}

// Goes offline and back within one launch, so the garage must notice both changes by itself.
// Waiting 6 seconds after the return gives it time to offer the advert again.
TEST(Garage, WithoutANetworkAdvertCarsAndOnlinePlaySaySo) {
    Customer player;
    player.Do("device reachable off");
    player.TapAll({"Items/Pebble", "Car/Play", "Online"});
    EXPECT_FALSE(player.CanTap("Modes/Sandbox"));
    player.TapAll({"OK", "Back", "Items/Sparrow"});
    EXPECT_TRUE(player.Sees("NO CONNECTION"));
    player.Wait(6);
    player.Do("device reachable on");
    player.Wait(6);
    EXPECT_TRUE(player.CanTap("WatchForCar"));
}

// Makes the writing of three records fail while the game runs, then tries a purchase from each. A
// refused purchase must say so, take no money and leave the goods on sale.
TEST(Garage, ARecordThatCannotBeWrittenCostsNothing) {
    Customer player;
    player.ClaimDay(1);
    // A folder in the place of each draft that the game would write its records into.
    for (const std::string record : {"CarsBuyHolder", "Upgrade", "BoughtSkins"}) {
        // The draft's name holds the process number, so the folders block only the game now
        // running. The folder inside keeps each of them from being empty, and so from being
        // removed by a plain delete.
        create_directories(player.DataFolder() / fmt::format("{}.json.{}.tmp", record, player.Process().Id()) /
                           "in the way");
    }
    for (const char* step : {"Items/Commissar", "BuyCar", "Tabs/Tuning", "Engine/Buy", "Tabs/Paint", "Modes/Skin",
                             "Skins/1", "BuySkin", "Tabs/Tuning"}) {
        player.Tap(step);
        // Tells the three purchases from the steps that only move about: each step with Buy in its
        // name must bring the notice, and no other may.
        const bool purchase = std::string_view{step}.find("Buy") != std::string_view::npos;
        EXPECT_EQ(player.Sees("The purchase could not be saved"), purchase) << step;
        if (purchase) player.Tap("Accept");
    }
    // The first day's claim left 1400, and three failed purchases must not have touched it.
    EXPECT_EQ(player.Dollars(), 1400);
    EXPECT_FALSE(player.Sees("1 / 10"));
    EXPECT_TRUE(player.CanTap("BuyCar"));
    EXPECT_THAT(engine::ReadFile(player.DataFolder() / "crumple.log").value_or(""), testing::HasSubstr("Cannot write"))
        << "the log file hears what the garage keeps off the terminal";
}

// Sets the balance behind the game's back. Call it between Quit and ComeBack, once the game has
// made its preferences table, since none is created here and a failed statement is not reported.
void SetDollars(Player& player, int dollars) {
    sqlite3* preferences = nullptr;
    sqlite3_open((player.DataFolder() / "preferences.db").c_str(), &preferences);
    const std::string sql = fmt::format("REPLACE INTO preferences VALUES ('Dollars', {})", dollars);
    sqlite3_exec(preferences, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(preferences);
}

TEST(Garage, ADamagedPreferencesFileKeepsEveryPurchaseAndTheBalanceAndSaysWhatCameBackOnce) {
    // The file functions in these lambdas need no namespace in front: they are found through their
    // std::filesystem::path argument.
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> damages[]{
        {"empty", [](const auto& file) { resize_file(file, 0); }},
        {"cut", [](const auto& file) { resize_file(file, file_size(file) / 2); }},
        {"garbled", [](const auto& file) { platform::WriteFileAtomically(file, std::string(file_size(file), '?')); }},
        {"without its table",
         [](const auto& file) {
             // Leaves a database that opens without error but lacks the table the game reads, so a
             // check of the file alone would not find the loss.
             remove(file);
             sqlite3* other = nullptr;
             sqlite3_open(file.c_str(), &other);
             sqlite3_exec(other, "CREATE TABLE something (else)", nullptr, nullptr, nullptr);
             sqlite3_close(other);
         }},
        {"a folder",
         [](const auto& file) {
             // A folder that is not empty can be neither opened as a database nor deleted in one
             // step.
             remove(file);
             create_directories(file / "in the way");
         }},
    };
    for (const auto& [how, damage] : damages) {
        SCOPED_TRACE(how);
        Customer player;
        player.Quit();
        SetDollars(player, 100'000);
        player.ComeBack();
        player.TapAll({"Items/Commissar", "BuyCar", "Tabs/Tuning", "Engine/Buy", "FourWheelDrive/Switch", "Tabs/Paint",
                       "Modes/Skin", "Skins/1", "BuySkin"});
        const Json mine = Fittings(player.ShownCar());
        const int balance = player.Dollars();
        // The car, one engine level and four-wheel drive leave 98180. A balance below that shows
        // that the skin was paid for as well, so each kind of purchase is there to be lost.
        ASSERT_LT(balance, 100'000 - 1200 - 120 - 500);
        player.Quit();
        damage(player.DataFolder() / "preferences.db");

        player.ComeBack();
        EXPECT_TRUE(player.Sees("damaged"));
        // An emptied or garbled file cannot hold this number any more, so it has to come from
        // somewhere else in the data folder.
        EXPECT_TRUE(player.Sees(fmt::format("balance {}", balance)));
        EXPECT_TRUE(player.Sees("four-wheel drive 1"));
        player.TapAll({"Accept", "Items/Commissar"});
        EXPECT_EQ(player.Dollars(), balance);
        EXPECT_TRUE(player.CanTap("Car/Play"));
        EXPECT_EQ(Fittings(player.ShownCar()), mine) << "the engine, four-wheel drive and the skin";
        player.TapAll({"Tabs/Paint", "Modes/Skin", "Skins/1"});
        EXPECT_FALSE(player.CanTap("BuySkin"));
        player.ExpectNoErrors();
        // A second launch shows that the repair was stored: the notice is gone and the balance
        // still stands.
        player.ComeBack();
        EXPECT_FALSE(player.Sees("damaged")) << "once";
        EXPECT_EQ(player.Dollars(), balance);
    }
}

TEST(Garage, DamagedRecordsOfGoodsKeepWhatReadsAndSayItInOneNotice) {
    Customer player;
    player.Quit();
    SetDollars(player, 100'000);
    player.ComeBack();
    player.TapAll({"Items/Commissar", "BuyCar", "Tabs/Tuning", "Engine/Buy", "Control/Buy"});
    player.Quit();
    // Reads a record, lets change alter its list of items and writes it back as valid JSON. The
    // harm is thus in single values, not in the file's form.
    const auto damage = [&](const std::string& record, const std::function<void(Json & items)>& change) {
        const std::filesystem::path file = player.DataFolder() / (record + ".json");
        Json stored = Json::parse(engine::ReadFile(file).value());
        change(stored["Items"]);
        platform::WriteFileAtomically(file, stored.dump());
    };
    // A word where a number belongs spoils one level only. The control's level, in the same entry,
    // must survive it.
    damage("Upgrade", [](Json& items) { items[0]["_pumpUpContainers"][0]["_level"] = "two"; });
    // A number in place of true: the record counts as damaged, yet the car must still be read as
    // bought.
    damage("CarsBuyHolder", [](Json& items) { items[0]["_isBuy"] = 1; });

    player.ComeBack();
    EXPECT_TRUE(player.Sees("record of your goods was damaged"));
    player.TapAll({"Accept", "Items/Commissar", "Tabs/Tuning"});
    EXPECT_FALSE(player.Sees("record of your goods")) << "one notice for both";
    EXPECT_TRUE(player.Sees("0 / 10")) << "the engine's level is set aside";
    EXPECT_TRUE(player.Sees("1 / 10")) << "the control's is kept";
    EXPECT_TRUE(player.CanTap("Car/Play")) << "the car is still bought";
    player.ExpectNoErrors();
    player.ComeBack();
    EXPECT_FALSE(player.Sees("damaged")) << "once";
}

// Entries with an unknown car name must be told of once and carried along unchanged when the game
// writes its records anew.
TEST(Garage, GoodsOfACarThatTheGameDoesNotKnowStayAsTheyAreAndAreToldOf) {
    Customer player;
    player.Quit();
    SetDollars(player, 100'000);
    player.ComeBack();
    player.TapAll({"Items/Commissar", "BuyCar", "Tabs/Tuning", "Engine/Buy"});
    player.Quit();
    // As a later version of the game would have stored them: a bought car and its upgrades.
    std::map<std::string, Json> unknown;
    for (const char* record : {"CarsBuyHolder", "Upgrade"}) {
        const std::filesystem::path file = player.DataFolder() / fmt::format("{}.json", record);
        Json stored = Json::parse(engine::ReadFile(file).value());
        // A copy of a real entry, so that the name is the one thing in it the game cannot know.
        Json entry = stored["Items"][0];
        entry["_carName"] = "Zeppelin";
        stored["Items"].push_back(entry);
        unknown[record] = entry;
        platform::WriteFileAtomically(file, stored.dump());
    }

    player.ComeBack();
    EXPECT_TRUE(player.Sees("does not know"));
    EXPECT_TRUE(player.Sees("Zeppelin"));
    // Purchases write both records again.
    player.TapAll({"Accept", "Items/Dart", "BuyCar", "Tabs/Tuning", "Engine/Buy"});
    EXPECT_FALSE(player.Sees("does not know")) << "once";
    player.Quit();
    for (const auto& [record, entry] : unknown) {
        const Json stored = Json::parse(engine::ReadFile(player.DataFolder() / (record + ".json")).value());
        // Compares the whole entry: a field dropped or changed on the way fails as well.
        EXPECT_THAT(stored["Items"], testing::Contains(entry)) << record;
    }
    player.ComeBack();
    EXPECT_FALSE(player.Sees("does not know")) << "told once, not at every start";
    player.ExpectNoErrors();
}

// Taps at random 2000 times from a fixed seed, and looks before each tap for errors and for a
// balance below zero. Leaving the menu, meeting an Accept button or reaching each hundredth tap
// sends the player back to the garage, which proves that a way out exists.
TEST(Garage, RandomTapsLogNoErrorOverdrawNothingAndAlwaysLeaveAWayOut) {
    Customer player;
    std::mt19937 random{9};
    for (int tap = 1; tap <= 2000; ++tap) {
        const Json look = player.Look();
        ASSERT_EQ(look["errors"], 0) << look["last_error"];
        ASSERT_GE(look["dollars"], 0);
        ASSERT_GE(look["pumpkins"], 0);
        const Json& controls = look["controls"];
        if (look["scene"] != "Menu" || tap % 100 == 0 || controls.dump().find("/Accept") != std::string::npos) {
            ASSERT_TRUE(player.FindTheGarage()) << tap << player.Look()["controls"];
        }
        if (controls.empty() || random() % 3 == 0) {
            player.Do("tap {} {}", random() % 1280, random() % 720);
        } else {
            // The list of controls was read before any return to the garage and may be out of
            // date, so a refused tap is let pass.
            player.Try(fmt::format("tap {}", controls[random() % controls.size()]["path"].dump()));
        }
        player.Wait(static_cast<double>(random() % 5) * 0.05);
    }
}

// Escape closes one thing at a time. Only when no dialogue is open does it bring up the question
// about quitting, and a second press then takes the question away.
TEST(Garage, EscapeClosesADialogueBeforeItAsksWhetherToQuit) {
    Customer player;
    const auto escape = [&] {
        player.Do("key Escape press");
        // Gives the dialogue half a second to go before the next look or key.
        player.Wait(0.5);
    };
    for (const char* opener : {"OpenSettings", "OpenDailyPass"}) {
        player.Tap(opener);
        escape();
        EXPECT_TRUE(player.CanTap("Car/Play")) << opener;
    }
    escape();
    EXPECT_TRUE(player.Sees("Do you want to quit?"));
    escape();

    player.Do("level Arena None vaz2109 0");
    player.TapAll({"Pause", "OpenSettings"});
    escape();
    EXPECT_TRUE(player.CanTap("Accelerate")) << "the game must not go on behind the settings";
}

// Two languages and three window sizes make six launches of 14 steps each. The labels are read
// after each step, because a look holds only what is on the screen at that moment.
TEST(Garage, EveryLabelFitsInBothLanguagesAtEveryShape) {
    for (const char* language : {"en", "ru"}) {
        for (const char* size : {"1024x768", "1280x720", "1680x720"}) {
            Customer player{language, size};
            for (const char* step : {"Items/Sparrow", "Items/Dart", "Tabs/Tuning", "Tabs/Paint", "Modes/Skin",
                                     "Skins/1", "Tabs/Cars", "OpenDailyPass", "Day1/Claim", kClosePass, "Items/Pebble",
                                     "Car/Play", "Items/Arena", "Groups/Single"}) {
                player.Tap(step);
                const Json look = player.Look();
                for (const Json& label : look["labels"]) {
                    // The mere presence of the overflows key fails a label, whatever its value.
                    EXPECT_TRUE(label["text"] != "####" && label["text"] != "" && !label.contains("overflows"))
                        << size << label;
                }
            }
        }
    }
}

}  // namespace
}  // namespace test
