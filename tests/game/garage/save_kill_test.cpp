#include <cstdlib>
#include <map>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/core/assets.h"
#include "engine/core/text.h"
#include "game/framework/views/startup_notices.h"
#include "game/game_shell/bank.h"
#include "game/game_shell/data/data_saver.h"
#include "game/garage/cars/car_ownership.h"
#include "game/garage/paint/skin_holder.h"
#include "game/garage/paint/skin_ui_controller.h"
#include "game/garage/saved_goods.h"
#include "game/garage/upgrades/pump_up_progress.h"
#include "tests/support/child_process.h"
#include "tests/support/data_folder_fixture.h"

namespace test {

using namespace game;
using platform::Preferences;
namespace fs = std::filesystem;

namespace {

constexpr const char* kChildVariable = "CRUMPLE_SAVE_CHILD";
constexpr int kUpgradePrice = 120, kCarPrice = 5000, kSkinPrice = 500, kDrivePrice = 1500;
constexpr int kStartingBalance = 100'000;
constexpr const char* kDriveKey = "FourWheelDriveVolga";
/// Goods enough for every purchase of a sweep, each bought once.
constexpr const char* kDriveKeys[]{kDriveKey, "FourWheelDrivePebble", "FourWheelDriveVaz"};
constexpr const char* kCars[]{"Pebble", "Volga", "vaz2109"};
constexpr int kSkins[]{7, 8, 9};

/// The balance, and what the goods cost: together they stay the same through every purchase.
struct Ledger {
    int balance = 0;
    int goods = 0;
    bool fourWheelDrive = false;
};

bool Purchase(std::string_view kind) {
    if (kind == "upgrade") {
        return Bank::Buy(Currency::Dollars, kUpgradePrice, [] {
            PumpUpProgress volga = PumpUpProgress::Load("Volga");
            volga.IncreaseLevel(CarCharacteristicType::Engine);
            return volga.Save();
        });
    }
    // Each buys the first of its goods that the player has not got yet.
    if (kind == "car") {
        auto cars = DataSaver<CarsBuyHolder>::ReadFileList(BuyCarsDataHolder::_fileNameSaveData)
                        .value_or(std::vector<CarsBuyHolder>{});
        const auto name = *std::ranges::find_if(kCars, [&](const char* car) {
            return std::ranges::find(cars, car, &CarsBuyHolder::_carName) == cars.end();
        });
        return Bank::Buy(Currency::Dollars, kCarPrice, [&] {
            cars.push_back({name, true});
            return DataSaver<CarsBuyHolder>::WriteFile(cars, BuyCarsDataHolder::_fileNameSaveData);
        });
    }
    if (kind == "skin") {
        const int skin = *std::ranges::find_if(kSkins, [](int index) {
            return !SkinUiController::IsSkinBought({._textureGlobalIndex = index, ._price = kSkinPrice});
        });
        return Bank::Buy(Currency::Dollars, kSkinPrice, [&] {
            return DataSaver<TexturePriceHolder>::WriteFileAddToList(
                {._textureGlobalIndex = skin, ._price = kSkinPrice}, SkinUiController::_boughtSkins);
        });
    }
    if (kind == "four-wheel drive") {
        const char* const key =
            *std::ranges::find_if(kDriveKeys, [](const char* key) { return !Preferences::Has(key); });
        return Bank::Buy(Currency::Dollars, kDrivePrice, [&] {
            Preferences::SetInt(key, 1);
            return true;
        });
    }
    throw std::invalid_argument{std::string{kind}};
}

Ledger ReadLedger() {
    Ledger ledger{.balance = Bank::GetCountCurrency(Currency::Dollars)};
    const int levels = PumpUpProgress::Load("Volga").Level(CarCharacteristicType::Engine);
    const auto cars = DataSaver<CarsBuyHolder>::ReadFileList(BuyCarsDataHolder::_fileNameSaveData);
    const auto skins = DataSaver<TexturePriceHolder>::ReadFileList(SkinUiController::_boughtSkins);
    const int boughtCars =
        static_cast<int>(std::ranges::count(cars.value_or(std::vector<CarsBuyHolder>{}), true, &CarsBuyHolder::_isBuy));
    const int boughtSkins = static_cast<int>(std::ranges::count_if(
        skins.value_or(std::vector<TexturePriceHolder>{}),
        [](const TexturePriceHolder& skin) { return std::ranges::count(kSkins, skin._textureGlobalIndex) > 0; }));
    const int drives = static_cast<int>(std::ranges::count_if(kDriveKeys, &Preferences::Has));
    ledger.fourWheelDrive = Preferences::Has(kDriveKey);
    ledger.goods = levels * kUpgradePrice + boughtCars * kCarPrice + boughtSkins * kSkinPrice + drives * kDrivePrice;
    return ledger;
}

void StoreEveryKindOfGoods() {
    Bank::SetAmound(Currency::Dollars, kStartingBalance);
    Preferences::Save();
    for (const char* kind : {"upgrade", "upgrade", "car", "skin", "four-wheel drive", "upgrade"})
        ASSERT_TRUE(Purchase(kind)) << kind;
}

/// Runs the child's act to its end, or to the moment strace kills it, and answers its status.
int RunChild(const fs::path& folder, std::string_view act, const std::vector<std::string>& strace) {
    std::vector<std::string> command{"strace", "-f", "-qq"};
    command.insert(command.end(), strace.begin(), strace.end());
    command.insert(command.end(), {engine::ProgramFolder() / "game-tests", "--gtest_filter=KilledSave.Child"});
    // The leak checker cannot run under a tracer, and would fail a child that ended well.
    return ChildProcess::Run(
               command, {fmt::format("{}={}\t{}", kChildVariable, folder.string(), act), "ASAN_OPTIONS=detect_leaks=0"})
        .status;
}

/// A moment to kill at: the call of `syscall` that names `path` (in any of its arguments) for the `nth` time. A path
/// that ends in '*' names every file whose name begins with the rest, such as the drafts of a file.
struct Moment {
    std::string syscall;
    std::string path;
    int nth = 1;
};

/// Runs the child's act with a fault at that moment, by strace: "signal=KILL", or an error such as "error=ENOSPC". A
/// first run, on the same state that `prepare` makes, counts the calls of the syscall before it, since strace picks a
/// call only by its number. Nothing when the act never came to the moment, or else the child's status.
std::optional<int> RunFaultedAt(const fs::path& folder, std::string_view act, const Moment& moment,
                                std::string_view fault, const std::function<void()>& prepare) {
    const TempFolder log;
    prepare();
    RunChild(folder, act, {"-o", log / "calls", "-e", "trace=" + moment.syscall});
    const std::string named = moment.path.ends_with('*') ? "\"" + moment.path.substr(0, moment.path.size() - 1)
                                                         : fmt::format("\"{}\"", moment.path);
    int call = 0, found = 0;
    for (const std::string& line : engine::Split(engine::ReadFile(log / "calls").value_or(""), '\n')) {
        if (line.find(moment.syscall + "(") == std::string::npos) continue;
        ++call;
        if (line.find(named) != std::string::npos && ++found == moment.nth) break;
    }
    if (found < moment.nth) return std::nullopt;
    prepare();
    return RunChild(folder, act,
                    {"-o", "/dev/null", "-e", "trace=" + moment.syscall, "-e",
                     fmt::format("inject={}:{}:when={}", moment.syscall, fault, call)});
}

bool RunKilledAt(const fs::path& folder, std::string_view act, const Moment& moment,
                 const std::function<void()>& prepare) {
    return RunFaultedAt(folder, act, moment, "signal=KILL", prepare) == 128 + SIGKILL;
}

void Damage(const fs::path& file, std::string_view how) {
    std::error_code ignored;
    if (how == "nothing") return;
    if (how == "deleted") {
        fs::remove(file, ignored);
        return;
    }
    const std::string bytes = engine::ReadFile(file).value_or("");
    if (how == "empty") platform::WriteFileAtomically(file, "");
    if (how == "cut") platform::WriteFileAtomically(file, bytes.substr(0, bytes.size() / 2));
    if (how == "garbled") platform::WriteFileAtomically(file, std::string(bytes.size(), 'x'));
    if (how == "a damaged copy") Damage(file.string() + ".copy", "garbled");
}

void Restart() {
    platform::DataFolder::Open(platform::DataFolder::Path());
    SavedGoods::OpenAtStart();
}

/// What a start on the folder as it stands finds.
Ledger LedgerOnRestart() {
    Restart();
    const Ledger found = ReadLedger();
    Preferences::Close();
    return found;
}

/// The data folder as `saved` holds it, with nothing else.
void PutBack(const fs::path& saved, const fs::path& folder) {
    for (const fs::directory_entry& file : fs::directory_iterator{folder}) fs::remove_all(file.path());
    fs::copy(saved, folder, fs::copy_options::recursive);
}

}  // namespace

// The purchase or the start that a test kills. It runs only in a process that such a test started.
TEST(KilledSave, Child) {
    const char* const asked = std::getenv(kChildVariable);
    if (!asked) GTEST_SKIP() << "started only by the tests that kill it";
    const std::vector<std::string> parts = engine::Split(asked, '\t');
    platform::DataFolder::Open(parts.at(0));
    SavedGoods::OpenAtStart();
    if (parts.at(1) != "start") EXPECT_TRUE(Purchase(parts.at(1)));
    Preferences::Close();
}

namespace {

using SaveUnderKill = WithDataFolder;

TEST_F(SaveUnderKill, ARecoveryKilledAtAnyOfItsStepsIsTakenUpAgainByTheNextStart) {
    struct Case {
        const char* damage;
        Moment kill;  ///< None: the start is not killed.
        const char* damaged = "preferences.db";
    };
    const std::string file = folder / "preferences.db";
    const std::string aside = file + ".damaged";
    const std::string upgrades = folder / "Upgrade.json";
    const std::string skins = folder / "BoughtSkins.json";
    const Case cases[]{
        {"deleted", {}},
        {"deleted", {"rename", file}},
        {"garbled", {"openat", aside + "*"}},
        {"empty", {"openat", aside + "*"}},
        {"cut", {"rename", aside + "*"}},
        {"garbled", {"rename", aside}},
        {"garbled", {"rename", file}},
        {"empty", {"rename", file}},
        {"garbled", {"openat", file + ".copy"}},
        // The mend of a record: kept aside by a draft, put back from its copy by another.
        {"garbled", {"rename", upgrades + ".*", 1}, "Upgrade.json"},
        {"garbled", {"rename", upgrades + ".*", 2}, "Upgrade.json"},
        {"cut", {"openat", skins + ".*", 1}, "BoughtSkins.json"},
        {"cut", {"rename", skins + ".*", 2}, "BoughtSkins.json"},
        {"deleted", {"rename", upgrades + ".*", 1}, "Upgrade.json"},
    };
    StoreEveryKindOfGoods();
    const Ledger stored = ReadLedger();
    ASSERT_TRUE(stored.fourWheelDrive);
    Preferences::Close();
    const TempFolder saved;
    fs::copy(folder.Path(), saved.Path(), fs::copy_options::recursive);
    for (const Case& recovery : cases) {
        SCOPED_TRACE(fmt::format("{} {}, killed at {} {} {}", recovery.damage, recovery.damaged, recovery.kill.syscall,
                                 recovery.kill.path, recovery.kill.nth));
        const auto prepare = [&] {
            PutBack(saved.Path(), folder.Path());
            Damage(folder / recovery.damaged, recovery.damage);
        };
        if (recovery.kill.syscall.empty()) {
            prepare();
        } else {
            EXPECT_TRUE(RunKilledAt(folder.Path(), "start", recovery.kill, prepare));
        }
        const Ledger found = LedgerOnRestart();
        EXPECT_EQ(found.balance, stored.balance);
        EXPECT_EQ(found.goods, stored.goods);
        EXPECT_TRUE(found.fourWheelDrive);
    }
}

TEST_F(SaveUnderKill, ACopyThatCouldNotBeTakenIsTakenAgainAtTheNextStartOrPurchase) {
    const std::string copy = folder / "preferences.db.copy";
    const struct {
        Moment fault;
        const char* error;
    } faults[]{
        {{"rename", copy}, "error=ENOSPC"},
        {{"rename", copy}, "error=EBUSY"},
        {{"openat", copy + ".*"}, "error=ENOSPC"},
    };
    StoreEveryKindOfGoods();
    Preferences::Close();
    const TempFolder saved;
    fs::copy(folder.Path(), saved.Path(), fs::copy_options::recursive);
    for (const auto& [fault, error] : faults) {
        for (const char* next : {"start", "skin"}) {
            SCOPED_TRACE(fmt::format("{} at {} {}, then {}", error, fault.syscall, fault.path, next));
            EXPECT_EQ(RunFaultedAt(folder.Path(), "four-wheel drive", fault, error,
                                   [&] { PutBack(saved.Path(), folder.Path()); }),
                      0);
            EXPECT_EQ(RunChild(folder.Path(), next, {"-o", "/dev/null", "-e", "trace=none"}), 0);
            const Ledger paid = LedgerOnRestart();
            Damage(folder / "preferences.db", "garbled");
            const Ledger found = LedgerOnRestart();
            EXPECT_EQ(found.balance, paid.balance);
            EXPECT_EQ(found.goods, paid.goods);
            EXPECT_TRUE(found.fourWheelDrive);
        }
    }
}

/// Puts `text` in the place of what the preferences hold under `key`, behind their back, as damage that SQLite does
/// not see would. False when there was no such key.
bool OverwriteStored(const fs::path& preferences, std::string_view key, std::string_view text) {
    sqlite3* raw = nullptr;
    sqlite3_open(preferences.c_str(), &raw);
    const std::string sql = fmt::format("UPDATE preferences SET value = '{}' WHERE key = '{}'", text, key);
    const bool found =
        sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK && sqlite3_changes(raw) == 1;
    sqlite3_close(raw);
    return found;
}

// Killed after the payment was committed and before the record's file took the goods, and then the goods' text that
// the payment stored is damaged: the next start finishes the purchase from the copy of the preferences when that was
// taken after the payment, and otherwise undoes it and pays it back, and tells the player so.
TEST_F(SaveUnderKill, APurchaseCutShortWhoseStoredRecordIsDamagedIsFinishedFromTheCopyOrPaidBack) {
    const std::string preferences = folder / "preferences.db";
    const struct Case {
        const char* kind;
        const char* record;
        Moment kill;
        bool finished;  ///< Whether the copy of the preferences holds the purchase.
    } cases[]{
        {"upgrade", "Upgrade", {"rename", preferences + ".copy"}, false},
        {"upgrade", "Upgrade", {"rename", folder / "Upgrade.json.*"}, true},
        {"skin", "BoughtSkins", {"rename", preferences + ".copy"}, false},
        {"skin", "BoughtSkins", {"rename", folder / "BoughtSkins.json.*"}, true},
        {"car", "CarsBuyHolder", {"rename", preferences + ".copy"}, false},
    };
    StoreEveryKindOfGoods();
    const Ledger stored = ReadLedger();
    Preferences::Close();
    const TempFolder saved;
    fs::copy(folder.Path(), saved.Path(), fs::copy_options::recursive);
    for (const Case& purchase : cases) {
        for (const char* garbled : {"xxxxxxxxxxxxxxxx", "{\"Items\": [{\"_carName", "{}", "{\"Items\": [{}]}"}) {
            SCOPED_TRACE(fmt::format("{} killed at {} {}, its record then {}", purchase.kind, purchase.kill.syscall,
                                     purchase.kill.path, garbled));
            ASSERT_TRUE(RunKilledAt(folder.Path(), purchase.kind, purchase.kill,
                                    [&] { PutBack(saved.Path(), folder.Path()); }));
            ASSERT_TRUE(OverwriteStored(preferences, fmt::format("PendingRecord{}", purchase.record), garbled));
            const Ledger found = LedgerOnRestart();
            EXPECT_EQ(found.balance + found.goods, stored.balance + stored.goods);
            EXPECT_EQ(found.goods > stored.goods, purchase.finished);
            EXPECT_TRUE(found.fourWheelDrive);
            // Told once: a second start finds nothing to undo.
            EXPECT_EQ(LedgerOnRestart().balance, found.balance);
        }
    }
}

/// Every call of the child's act that touches the data folder, each as strace would number it.
std::vector<Moment> StepsOf(const fs::path& folder, std::string_view act, const std::function<void()>& prepare) {
    const TempFolder log;
    prepare();
    RunChild(folder, act,
             {"-y", "-o", log / "calls", "-e", "trace=openat,rename,unlink,fsync,fdatasync,pwrite64,write,ftruncate"});
    std::map<std::string, int> calls;
    std::vector<Moment> steps;
    for (std::string line : engine::Split(engine::ReadFile(log / "calls").value_or(""), '\n')) {
        line.erase(0, line.find_first_not_of("0123456789 "));
        const size_t open = line.find('(');
        if (open == std::string::npos || line.find("resumed>") != std::string::npos) continue;
        const std::string syscall = line.substr(0, open);
        const int nth = ++calls[syscall];
        if (line.find(folder.string()) != std::string::npos) steps.push_back({syscall, "", nth});
    }
    return steps;
}

// A kill at every step of a purchase of each kind and of each recovery, each followed by damage to the preferences,
// and then a start: it counts what was paid for and not had, and had and not paid for. It takes minutes, and runs
// only when CRUMPLE_SAVE_SWEEP is set.
TEST_F(SaveUnderKill, Sweep) {
    if (!std::getenv("CRUMPLE_SAVE_SWEEP")) GTEST_SKIP() << "set CRUMPLE_SAVE_SWEEP to run it";
    const char* const afterwards[]{"nothing", "empty", "cut", "garbled", "deleted", "a damaged copy"};
    StoreEveryKindOfGoods();
    const Ledger stored = ReadLedger();
    const int worth = stored.balance + stored.goods;
    Preferences::Close();
    const TempFolder saved, killed;
    fs::copy(folder.Path(), saved.Path(), fs::copy_options::recursive);
    std::map<std::string, int> kills;
    int starts = 0, unpaid = 0, unhad = 0, lostDrives = 0, bothDamaged = 0;
    // A recovery of damaged preferences, killed before the restored file is in place, and then damage to the copy (or
    // the other way round) leaves nothing whole to come back from: those are counted apart.
    const auto killEveryStep = [&](const std::string& what, std::string_view act, const std::function<void()>& state,
                                   std::string_view damagedBefore = "") {
        for (const Moment& step : StepsOf(folder.Path(), act, state)) {
            state();
            const int status = RunChild(folder.Path(), act,
                                        {"-o", "/dev/null", "-e", "trace=" + step.syscall, "-e",
                                         fmt::format("inject={}:signal=KILL:when={}", step.syscall, step.nth)});
            if (status != 128 + SIGKILL) continue;
            ++kills[what];
            PutBack(folder.Path(), killed.Path());
            for (const char* damage : afterwards) {
                PutBack(killed.Path(), folder.Path());
                Damage(folder / "preferences.db", damage);
                const Ledger found = LedgerOnRestart();
                ++starts;
                const bool copyToo = std::string_view{damage} == "a damaged copy";
                if (!damagedBefore.empty() && std::string_view{damage} != "nothing" &&
                    copyToo != (damagedBefore == "a damaged copy")) {
                    ++bothDamaged;
                    continue;
                }
                const int difference = found.balance + found.goods - worth;
                unpaid += difference > 0;
                unhad += difference < 0;
                lostDrives += !found.fourWheelDrive;
                if (difference != 0 || !found.fourWheelDrive) {
                    ADD_FAILURE() << fmt::format("{}, killed at {} {}, then {}: worth {} more, four-wheel drive {}",
                                                 what, step.syscall, step.nth, damage, difference,
                                                 found.fourWheelDrive);
                }
            }
        }
    };
    for (const char* kind : {"upgrade", "car", "skin", "four-wheel drive"})
        killEveryStep(fmt::format("a purchase of {}", kind), kind, [&] { PutBack(saved.Path(), folder.Path()); });
    for (const char* damage : {"empty", "cut", "garbled", "deleted", "a damaged copy"}) {
        killEveryStep(
            fmt::format("the recovery of {} preferences", damage), "start",
            [&] {
                PutBack(saved.Path(), folder.Path());
                Damage(folder / "preferences.db", damage);
            },
            damage);
    }
    for (const auto& [what, count] : kills) std::printf("%d kills in %s\n", count, what.c_str());
    std::printf(
        "%d starts after them; of the %d where the preferences or their copy stayed whole: %d goods without payment, "
        "%d payments without goods, %d lost four-wheel drives\n",
        starts, starts - bothDamaged, unpaid, unhad, lostDrives);
}

}  // namespace
}  // namespace test
