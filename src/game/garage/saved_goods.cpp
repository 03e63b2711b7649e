/*
 * Checks the player's goods when a run starts and queues notices about what was damaged, undone or
 * lost. OpenAtStart opens the preferences, has CheckAtStart read the goods records, and only then
 * writes what is pending and saves. The reading is itself part of the check: RecordFile gathers
 * what the readers found, and CheckAtStart asks it for the results afterwards, so moving a read
 * below those questions would leave its findings out. TellOfUnknownCars stands apart, because it
 * needs the list of cars and does nothing until there is one.
 */
#include "game/garage/saved_goods.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "engine/core/text.h"

#include "game/framework/localization/localization_manager.h"
#include "game/framework/views/startup_notices.h"
#include "game/game_shell/bank.h"
#include "game/game_shell/data/data_saver.h"
#include "game/garage/cars/car_ownership.h"
#include "game/garage/paint/skin_holder.h"
#include "game/garage/paint/skin_ui_controller.h"
#include "game/garage/upgrades/pump_up_progress.h"
#include "game/vehicle/data/car_so.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

namespace game {

using platform::Preferences;

namespace {

// Starts the preference key of a car's four-wheel drive, and the rest of the key is the car's
// name: FourWheelDriveX belongs to X.
constexpr std::string_view kFourWheelDrive = "FourWheelDrive";

/// What the records and the preferences hold now.
struct Goods {
    int boughtCars = 0;
    int upgradedCars = 0;
    int skins = 0;
    int fourWheelDrives = 0;
};

// A car whose upgrades are all at level 0 does not count, even though it has an entry.
bool IsUpgraded(const PumpUpProgress& car) {
    return std::ranges::any_of(car._pumpUpContainers, [](const auto& upgrade) { return upgrade._level > 0; });
}

// A record that gives no list counts as 0. Cars count only with _isBuy set, while each entry in
// the skin list counts, and so does each four-wheel drive key, whatever its value. CheckAtStart
// relies on this call to read the records, not just for the numbers.
Goods ReadGoods() {
    const auto cars = DataSaver<CarsBuyHolder>::ReadFileList(BuyCarsDataHolder::_fileNameSaveData);
    const auto skins = DataSaver<TexturePriceHolder>::ReadFileList(SkinUiController::_boughtSkins);
    const std::vector<PumpUpProgress> upgrades = PumpUpProgress::ReadAll();
    return {.boughtCars = static_cast<int>(
                std::ranges::count(cars.value_or(std::vector<CarsBuyHolder>{}), true, &CarsBuyHolder::_isBuy)),
            .upgradedCars = static_cast<int>(std::ranges::count_if(upgrades, IsUpgraded)),
            .skins = static_cast<int>(skins ? skins->size() : 0),
            .fourWheelDrives = static_cast<int>(Preferences::KeysStartingWith(kFourWheelDrive).size())};
}

std::string Words(std::string_view key, std::string_view english) {
    return LocalizationManager::GetString(key, english);
}

// A record without a name of its own here is shown under its raw name, so a new kind of record
// needs a line here to be named in the player's language.
std::string RecordName(const std::string& record) {
    if (record == BuyCarsDataHolder::_fileNameSaveData) return Words("save_cars", "bought cars");
    if (record == SkinUiController::_boughtSkins) return Words("save_skins", "skins");
    if (record == "Upgrade") return Words("save_upgraded_cars", "upgraded cars");
    return record;
}

/// What came back and what could not, in the player's language.
std::string WhatCameBack(const Goods& goods, const Preferences::Recovery& recovery, bool balanceKept) {
    std::vector<std::string> kept, lost;
    // Goods that number 0 are left out, so the player reads "bought cars 3" but never "skins 0".
    const auto count = [&](int number, std::string_view key, std::string_view english) {
        if (number > 0) kept.push_back(fmt::format("{} {}", Words(key, english), number));
    };
    // Read when the text is made, while the goods were counted earlier, so a balance that was paid
    // back or mended in between shows its new value.
    const int dollars = Bank::GetCountCurrency(Currency::Dollars);
    if (balanceKept) {
        kept.push_back(fmt::format("{} {}", Words("save_balance", "balance"), dollars));
    } else {
        lost.push_back(fmt::format("{} {}", Words("save_balance_lost", "the balance, which is back to"), dollars));
    }
    count(goods.boughtCars, "save_cars", "bought cars");
    count(goods.upgradedCars, "save_upgraded_cars", "upgraded cars");
    count(goods.skins, "save_skins", "skins");
    count(goods.fourWheelDrives, "save_four_wheel_drives", "four-wheel drive");
    // Bought after the copy was taken, and undone with its payment.
    for (const std::string& key : recovery.notBack) {
        if (key.starts_with(kFourWheelDrive))
            lost.push_back(fmt::format("{} {}",
                                       Words("save_four_wheel_drive_of", "the four-wheel drive, paid back, of"),
                                       key.substr(kFourWheelDrive.size())));
    }
    // This line goes in whatever else happened, so the lost part of the text is never empty. The
    // kept part can be, when the balance is lost and all the counts are 0, and is then dropped
    // along with its heading.
    lost.push_back(recovery.fromCopy ? Words("save_lost_since_copy", "any change made after the last purchase")
                                     : Words("save_lost_unread", "whatever else the damaged file no longer gave"));
    std::string text;
    if (!kept.empty()) text = fmt::format("{} {}.\n", Words("save_kept", "Kept:"), fmt::join(kept, ", "));
    return text + fmt::format("{} {}.", Words("save_lost", "Could not come back:"), fmt::join(lost, "; "));
}

/// The names of the cars that the records or the preferences hold goods of, and that `cars` does not hold.
std::set<std::string> UnknownCarsWithGoods(const std::vector<CarSOPtr>& cars) {
    // Compares asset names exactly, so a car that is renamed in its sheet turns into an unknown
    // one, and its goods are reported.
    const auto known = [&](const std::string& name) {
        return std::ranges::find(cars, name, [](const CarSOPtr& car) { return car->AssetName; }) != cars.end();
    };
    // A set, so that a car with goods in several places, say bought and upgraded, is named once.
    std::set<std::string> unknown;
    const auto bought = DataSaver<CarsBuyHolder>::ReadFileList(BuyCarsDataHolder::_fileNameSaveData);
    for (const CarsBuyHolder& car : bought.value_or(std::vector<CarsBuyHolder>{})) {
        if (car._isBuy && !known(car._carName)) unknown.insert(car._carName);
    }
    for (const PumpUpProgress& car : PumpUpProgress::ReadAll()) {
        if (IsUpgraded(car) && !known(car._carName)) unknown.insert(car._carName);
    }
    for (const std::string& key : Preferences::KeysStartingWith(kFourWheelDrive)) {
        if (const std::string car = key.substr(kFourWheelDrive.size()); !known(car)) unknown.insert(car);
    }
    return unknown;
}

// Adds no notice for an empty list. The function holds its own copy of the record names, because
// the caller's list is gone once CheckAtStart returns, and it looks up the translated names only
// when it is called.
void TellOfRecords(const std::vector<std::string>& records, std::string textKey, std::string english) {
    if (records.empty()) return;
    StartupNotices::Add(std::move(textKey), std::move(english), [records] {
        std::vector<std::string> named;
        for (const std::string& record : records) named.push_back(RecordName(record));
        return fmt::format("{}.", fmt::join(named, ", "));
    });
}

}  // namespace

void SavedGoods::TellOfUnknownCars() {
    const std::vector<CarSOPtr>* const cars = CarSOHolder::GetAllCarsSO();
    // Without the list of cars each name would look unknown, so nothing is told or stored yet.
    if (!cars) return;
    // The names once told of are kept, so that neither coming back to the garage nor the next start tells them again.
    constexpr const char* kToldKey = "UnknownCarsTold";
    const std::set<std::string> unknown = UnknownCarsWithGoods(*cars);
    std::vector<std::string> news;
    const std::vector<std::string> toldBefore = engine::Split(Preferences::GetString(kToldKey), '\n');
    for (const std::string& name : unknown) {
        // With A told before and A and B unknown now, only B is news, and the stored list becomes
        // A and B.
        if (std::ranges::count(toldBefore, name) == 0) news.push_back(name);
    }
    if (news.empty()) return;
    // Stores the names unknown now, not only the new ones, since this replaces the whole list:
    // with the new ones alone, the older names would be told again. A name that is no longer
    // unknown drops out here.
    Preferences::SetString(kToldKey, fmt::format("{}", fmt::join(unknown, "\n")));
    engine::Log::Warning("The goods of {} stay in their records as they are: this game has no such car",
                         fmt::join(news, ", "));
    StartupNotices::Add("save_unknown_cars",
                        "The save holds goods of cars that this version of the game does not know. They are kept "
                        "aside as they are, for a version that knows them:",
                        fmt::format("{}.", fmt::join(news, ", ")));
}

void SavedGoods::OpenAtStart() {
    Preferences::Open(platform::DataFolder::Path() / "preferences.db");
    // Has to come after Open, which finds the damage, and before CheckAtStart reads the first
    // record.
    if (Preferences::WasDamaged()) RecordFile::KeepAll();
    // The goods are read first, so that a record that a purchase stored is taken only when it reads as its record.
    CheckAtStart();
    // Must follow CheckAtStart, whose reading may still find a pending record damaged and have its
    // purchase undone.
    RecordFile::WritePending();
    // The copy is taken again only once the balances and records are mended.
    Preferences::Save();
}

void SavedGoods::CheckAtStart() {
    // A copy without a balance is one whose balance never moved from where it starts.
    const bool balanceKept = Preferences::Has(ToString(Currency::Dollars)) || Preferences::Recovered().fromCopy;
    // Counted before any purchase is undone and before the balances are mended. The notice on
    // damaged preferences uses these numbers, so it tells what the save held when it was opened.
    const Goods goods = ReadGoods();
    // Only after every record was read: a pending record may be found damaged by its reader.
    if (!RecordFile::TakeUndone().empty()) {
        // Done once for all the undone records together, and before MendBalances looks at the
        // balances. The result is captured by the notice, which words a payment that could not be
        // given back differently.
        const bool paidBack = Bank::PayBackFromCopy();
        StartupNotices::Add(
            "purchase_undone",
            "A purchase was cut short, and what it stored was damaged since. It is undone: the goods "
            "are as they were before it.",
            [paidBack] {
                return paidBack
                           ? fmt::format("{} {}.", Words("purchase_paid_back", "It is paid back, and the balance is"),
                                         Bank::GetCountCurrency(Currency::Dollars))
                           : Words("purchase_not_paid_back",
                                   "Its payment could not be given back: the copy of the save "
                                   "does not hold the balance before it.");
            });
    }
    if (Preferences::WasDamaged()) {
        // The recovery and the counts are captured by value, so the text does not depend on what
        // later steps change. Only the balance is read afresh, in WhatCameBack.
        StartupNotices::Add("preferences_damaged", "Part of the saved game was damaged.",
                            [goods, recovery = Preferences::Recovered(), balanceKept] {
                                return WhatCameBack(goods, recovery, balanceKept);
                            });
    }
    if (const std::vector<std::string> balances = Bank::MendBalances(); !balances.empty()) {
        StartupNotices::Add("save_balance_mended", "A balance of the saved game was damaged.",
                            fmt::format("{}.", fmt::join(balances, "; ")));
    }
    if (Preferences::CopyFailureToTell()) {
        StartupNotices::Add("save_copy_behind_start",
                            "The copy that would bring back a damaged save could not be written. Is the disk full? "
                            "It is tried again with every save.");
    }
    // Asked last, so that it covers what the reads above came upon. Each of the three lists gets
    // its own notice, and an empty one gets none.
    const RecordFile::Told told = RecordFile::ToldThisRun();
    TellOfRecords(told.restored, "records_restored",
                  "Part of the record of your goods was damaged, and came back whole from its last good copy:");
    TellOfRecords(told.mended, "records_mended",
                  "Part of the record of your goods was damaged. Everything that could be read is kept, and the file "
                  "as it was is kept beside it:");
    TellOfRecords(told.lost, "records_lost",
                  "A record of your goods was damaged, and had no copy to come back from. It is kept beside the new "
                  "one, and what it held is lost:");
}

}  // namespace game
