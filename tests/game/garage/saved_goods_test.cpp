/*
 * Writes a known set of upgrades, bought cars and bought skins, damages what lies on disk and
 * checks what the game then reads, logs and stores. The tests on records start a round with
 * StoreGoods, which puts the three records back whole, then edit one file behind DataSaver's back
 * and read through DataSaver again. ReadGoods flattens the result into one line to compare. The
 * order matters: store, remove the ".copy" file if the round goes without one, damage, then read.
 * The last test does the same to a balance in the preferences database. RecordFile's lists for the
 * run are shared between rounds.
 */
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "game/game_shell/bank.h"
#include "game/game_shell/data/data_saver.h"
#include "game/garage/cars/car_ownership.h"
#include "game/garage/paint/skin_holder.h"
#include "game/garage/upgrades/pump_up_progress.h"
#include "tests/support/data_folder_fixture.h"
#include "tests/support/log_capture.h"

namespace test {
namespace {

using namespace game;
using Json = nlohmann::ordered_json;
using SavedGoods = WithDataFolder;

/// The goods as they were stored, before one field of one entry is damaged.
void StoreGoods() {
    PumpUpProgress volga{"Volga"};
    volga.SetLevel(CarCharacteristicType::Engine, 2);
    volga.SetLevel(CarCharacteristicType::Control, 3);
    PumpUpProgress vaz{"vaz2109"};
    vaz.SetLevel(CarCharacteristicType::Nitro, 4);
    // Volga goes in first, so items[0] in the damage cases is Volga and its first container is
    // Engine at level 2. The function returns nothing because the ASSERT macros need a void
    // function.
    ASSERT_TRUE(DataSaver<PumpUpProgress>::WriteFile({volga, vaz}, "Upgrade"));
    ASSERT_TRUE(DataSaver<CarsBuyHolder>::WriteFile({{"Volga", true}, {"Pebble", true}}, "CarsBuyHolder"));
    ASSERT_TRUE(DataSaver<TexturePriceHolder>::WriteFile({{._textureGlobalIndex = 1}, {._textureGlobalIndex = 7}},
                                                         "BoughtSkins"));
}

/// What the goods read as, in one line.
std::string ReadGoods() {
    // Loads the record anew on each call, so one ReadGoods reads "Upgrade" three times. A test
    // that expects a single warning therefore also checks that the second and third load find
    // nothing more to report.
    const auto level = [](const char* car, CarCharacteristicType type) {
        return PumpUpProgress::Load(car).Level(type);
    };
    std::string cars, skins;
    // An entry that reads but is not bought gets a "?", so "Volga? " differs from an entry that is
    // gone. A list that cannot be read counts as empty here.
    for (const CarsBuyHolder& car :
         DataSaver<CarsBuyHolder>::ReadFileList("CarsBuyHolder").value_or(std::vector<CarsBuyHolder>{}))
        cars += fmt::format("{}{} ", car._carName, car._isBuy ? "" : "?");
    for (const TexturePriceHolder& skin :
         DataSaver<TexturePriceHolder>::ReadFileList("BoughtSkins").value_or(std::vector<TexturePriceHolder>{}))
        skins += fmt::format("{} ", skin._textureGlobalIndex);
    // Each car and skin brings its own trailing space, which is why the expected lines read "|
    // Volga Pebble | 1 7 " with a space at the end.
    return fmt::format("engine {} control {} nitro {} | {}| {}", level("Volga", CarCharacteristicType::Engine),
                       level("Volga", CarCharacteristicType::Control), level("vaz2109", CarCharacteristicType::Nitro),
                       cars, skins);
}

// Changes the first match only. The text must contain it: otherwise find gives npos and replace
// throws std::out_of_range.
void Replace(const std::filesystem::path& file, std::string_view what, std::string_view with) {
    std::string text = engine::ReadFile(file).value();
    text.replace(text.find(what), what.size(), with);
    ASSERT_TRUE(platform::WriteFileAtomically(file, text));
}

// Keeps the first half of the bytes, so the JSON ends before its brackets close.
void Cut(const std::filesystem::path& file) {
    const std::string text = engine::ReadFile(file).value();
    ASSERT_TRUE(platform::WriteFileAtomically(file, text.substr(0, text.size() / 2)));
}

// Builds depth + 1 nested arrays: Deep(0) is [], Deep(1) is [[]] and Deep(100) is 101 deep.
Json Deep(int depth) { return depth == 0 ? Json::array() : Json::array({Deep(depth - 1)}); }

// Damages one field at a time while the file stays valid JSON. With a copy the whole goods must
// come back; without one only the damaged part may change. The first read must warn once, keep the
// damaged text aside and store the mended record, so that the second read is silent.
TEST_F(SavedGoods, ADamagedRecordKeepsEveryEntryThatReadsAndIsMendedOnce) {
    struct Case {
        const char* record;
        const char* damage;
        std::function<void(Json& items)> apply;
        // The line expected when there is no copy. With a copy kWhole is expected instead,
        // whatever the damage.
        const char* read;
    };
    constexpr const char* kWhole = "engine 2 control 3 nitro 4 | Volga Pebble | 1 7 ";
    // Numbers are brought into range where that makes sense: a level of 1e300 reads as 10, -7 as 0
    // and 2.5 as 2. What cannot be understood costs only its own part: a level in words gives
    // engine 0 but leaves control 3, and a car without a usable name drops out while Pebble stays.
    // 2147483648 is one more than a 32-bit int holds; 2147483647 fits but names no skin, and both
    // drop only that skin. A case with kWhole must warn and be mended too, although no goods are
    // lost.
    const Case cases[]{
        {"Upgrade", "a level of 1e300", [](Json& items) { items[0]["_pumpUpContainers"][0]["_level"] = 1e300; },
         "engine 10 control 3 nitro 4 | Volga Pebble | 1 7 "},
        {"Upgrade", "a level in words", [](Json& items) { items[0]["_pumpUpContainers"][0]["_level"] = "two"; },
         "engine 0 control 3 nitro 4 | Volga Pebble | 1 7 "},
        {"Upgrade", "deep nesting under an unknown key", [](Json& items) { items[0]["junk"] = Deep(100); }, kWhole},
        {"Upgrade", "a huge text under an unknown key",
         [](Json& items) { items[0]["junk"] = std::string(1'000'000, 'j'); }, kWhole},
        {"Upgrade", "a level below 0", [](Json& items) { items[0]["_pumpUpContainers"][0]["_level"] = -7; },
         "engine 0 control 3 nitro 4 | Volga Pebble | 1 7 "},
        {"Upgrade", "an unknown upgrade",
         [](Json& items) { items[0]["_pumpUpContainers"][0]["_carCharacteristicType"] = 123456; },
         "engine 0 control 3 nitro 4 | Volga Pebble | 1 7 "},
        {"Upgrade", "a level with a fraction", [](Json& items) { items[0]["_pumpUpContainers"][0]["_level"] = 2.5; },
         kWhole},
        {"Upgrade", "upgrades that are no list", [](Json& items) { items[0]["_pumpUpContainers"] = 5; },
         "engine 0 control 0 nitro 4 | Volga Pebble | 1 7 "},
        {"CarsBuyHolder", "a flag written as 1", [](Json& items) { items[0]["_isBuy"] = 1; }, kWhole},
        {"CarsBuyHolder", "a car named by a number", [](Json& items) { items[0]["_carName"] = 5; },
         "engine 2 control 3 nitro 4 | Pebble | 1 7 "},
        {"BoughtSkins", "an index past the largest", [](Json& items) { items[1]["_textureGlobalIndex"] = 2147483648; },
         "engine 2 control 3 nitro 4 | Volga Pebble | 1 "},
        {"BoughtSkins", "an index that names no skin",
         [](Json& items) { items[1]["_textureGlobalIndex"] = 2147483647; },
         "engine 2 control 3 nitro 4 | Volga Pebble | 1 "},
        {"BoughtSkins", "an index below 0", [](Json& items) { items[0]["_textureGlobalIndex"] = -3; },
         "engine 2 control 3 nitro 4 | Volga Pebble | 7 "},
        {"BoughtSkins", "an entry that is no record", [](Json& items) { items[1] = 3; },
         "engine 2 control 3 nitro 4 | Volga Pebble | 1 "},
        // Fields that decide nothing of what is owned.
        {"CarsBuyHolder", "a bad _wachedReward", [](Json& items) { items[0]["_wachedReward"] = "often"; }, kWhole},
        {"BoughtSkins", "a bad _hide", [](Json& items) { items[0]["_hide"] = 7; }, kWhole},
        {"BoughtSkins", "a bad _price", [](Json& items) { items[1]["_price"] = "cheap"; }, kWhole},
        {"BoughtSkins", "a colour far out of range", [](Json& items) { items[1]["_defaultColor"]["r"] = 1e300; },
         kWhole},
        // Losses that went untold.
        {"Upgrade", "a missing _level", [](Json& items) { items[0]["_pumpUpContainers"][0].erase("_level"); },
         "engine 0 control 3 nitro 4 | Volga Pebble | 1 7 "},
        {"CarsBuyHolder", "a missing _isBuy", [](Json& items) { items[0].erase("_isBuy"); },
         "engine 2 control 3 nitro 4 | Volga? Pebble | 1 7 "},
        {"CarsBuyHolder", "a missing _carName", [](Json& items) { items[0].erase("_carName"); },
         "engine 2 control 3 nitro 4 | Pebble | 1 7 "},
        {"Upgrade", "no list of upgrades", [](Json& items) { items[0].erase("_pumpUpContainers"); },
         "engine 0 control 0 nitro 4 | Volga Pebble | 1 7 "},
        {"Upgrade", "an empty list of upgrades", [](Json& items) { items[0]["_pumpUpContainers"] = Json::array(); },
         "engine 0 control 0 nitro 4 | Volga Pebble | 1 7 "},
        {"Upgrade", "a second entry first, with lower levels",
         [](Json& items) {
             // A copy of Volga's entry with engine 1 goes in front of the one with engine 2. The
             // expected line still says 2, so the better of two entries for one car has to win,
             // not the first. The bought flag in the next case follows the same rule.
             Json lower = items[0];
             lower["_pumpUpContainers"][0]["_level"] = 1;
             items.insert(items.begin(), lower);
         },
         kWhole},
        {"CarsBuyHolder", "a second entry first, not bought",
         [](Json& items) { items.insert(items.begin(), Json{{"_carName", "Volga"}, {"_isBuy", false}}); }, kWhole},
    };
    for (const bool copied : {true, false})
        for (const Case& damaged : cases) {
            SCOPED_TRACE(fmt::format("{}, {}", damaged.damage, copied ? "with its copy" : "without a copy"));
            StoreGoods();
            const std::filesystem::path file = folder / (std::string{damaged.record} + ".json");
            // Must come after StoreGoods, since the copied rounds rely on a copy being there once
            // the goods are stored.
            if (!copied) std::filesystem::remove(file.string() + ".copy");
            const std::string read = copied ? kWhole : damaged.read;
            Json record = Json::parse(engine::ReadFile(file).value());
            damaged.apply(record["Items"]);
            // Kept in a variable because the file set aside must later match it byte for byte.
            const std::string text = record.dump();
            ASSERT_TRUE(platform::WriteFileAtomically(file, text));
            {
                // This capture lives in its own block, so it ends before the one for the second
                // read starts.
                const LogCapture log;
                EXPECT_EQ(ReadGoods(), read);
                // ElementsAre with one matcher allows exactly one warning, and it has to name the
                // damaged record.
                EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr(damaged.record)));
            }
            // Contains rather than an exact list, because other rounds of the same run may have
            // mended records as well.
            EXPECT_THAT(RecordFile::MendedThisRun(), testing::Contains(damaged.record));
            EXPECT_EQ(engine::ReadFile(folder / (std::string{damaged.record} + ".json.damaged")), text);
            // Reads a second time with nothing changed in between. The same line without a warning
            // shows that the mended form was written back, not just worked out in memory.
            const LogCapture log;
            EXPECT_EQ(ReadGoods(), read) << "what was read is what is stored now";
            EXPECT_THAT(log.warnings, testing::IsEmpty());
            // Clears the file set aside, so the next round's check has to find a fresh one.
            std::filesystem::remove(folder / (std::string{damaged.record} + ".json.damaged"));
        }
}

// Here the file cannot be parsed, or is not a file at all, so no single entry can be saved from
// it. With a copy the goods come back whole and the record is listed as restored; without one it
// is listed as lost.
TEST_F(SavedGoods, ARecordThatDoesNotReadAtAllComesBackFromItsCopyOrElseIsSetAsideAndTold) {
    // For NaN and Infinity the first "key": 1 becomes "key": NaN, "then": 1, which JSON does not
    // allow. This relies on the stored text having a space after the colon.
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> cases[]{
        {"a NaN", [](const auto& file) { Replace(file, "\": ", "\": NaN, \"then\": "); }},
        {"an Infinity", [](const auto& file) { Replace(file, "\": ", "\": -Infinity, \"then\": "); }},
        {"cut short", [](const auto& file) { Cut(file); }},
        {"a folder",
         [](const auto& file) {
             std::filesystem::remove(file);
             // The inner folder keeps the record's path from being empty, so neither a plain
             // remove nor renaming a file over it would get it out of the way.
             std::filesystem::create_directories(file / "in the way");
         }},
        {"a loop of links",
         [](const auto& file) {
             std::filesystem::remove(file);
             // The link points to its own name in the same folder, so following it never ends and
             // opening it fails.
             std::filesystem::create_symlink(file.filename(), file);
         }},
        {"a named pipe",
         [](const auto& file) {
             std::filesystem::remove(file);
             // Opening a pipe to read normally waits until someone writes to it. A reader that
             // opened it without checking the kind of file first would hang the test.
             ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
         }},
    };
    for (const bool copied : {true, false}) {
        for (const char* record : {"Upgrade", "CarsBuyHolder", "BoughtSkins"}) {
            for (const auto& [how, damage] : cases) {
                SCOPED_TRACE(fmt::format("{} {}, {}", record, how, copied ? "with its copy" : "without a copy"));
                StoreGoods();
                const std::filesystem::path file = folder / (std::string{record} + ".json");
                if (!copied) std::filesystem::remove(file.string() + ".copy");
                damage(file);
                const LogCapture log;
                const std::string read = ReadGoods();
                // Only the copied rounds fix the values. Without a copy the test checks the
                // warning and the report, not what was read.
                if (copied) EXPECT_EQ(read, "engine 2 control 3 nitro 4 | Volga Pebble | 1 7 ");
                EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr(record)));
                const RecordFile::Told told = RecordFile::ToldThisRun();
                EXPECT_THAT(copied ? told.restored : told.lost, testing::Contains(record)) << "the player is told";
                // With a copy, the folder, link or pipe must have given way to a regular file
                // again. Without one this check always holds.
                EXPECT_TRUE(std::filesystem::is_regular_file(file) || !copied);
                // What was set aside may be a folder with something in it, hence remove_all, and
                // it is found by ".damaged" anywhere in the path.
                for (const auto& aside : std::filesystem::directory_iterator{folder.Path()}) {
                    if (aside.path().string().find(".damaged") != std::string::npos)
                        std::filesystem::remove_all(aside.path());
                }
            }
        }
    }
}

TEST_F(SavedGoods, ARecordThatDoesNotReadAtAllWithoutACopyIsSetAsideAndToldAsAMendedOneIs) {
    // The first four texts are valid JSON of the wrong shape: a list, a string, "Items" as an
    // object, and no "Items". The last one breaks off inside an entry.
    const std::pair<const char*, const char*> cases[]{
        {"CarsBuyHolder", "[1, 2, 3]"},
        {"Upgrade", "\"hello\""},
        {"BoughtSkins", "{\"Items\": {\"a\": 1}}"},
        {"CarsBuyHolder", "{}"},
        {"Upgrade", "{\"Items\": [{\"_carName\""},
    };
    for (const auto& [record, text] : cases) {
        SCOPED_TRACE(text);
        StoreGoods();
        const std::filesystem::path file = folder / (std::string{record} + ".json");
        std::filesystem::remove(file.string() + ".copy");
        ASSERT_TRUE(platform::WriteFileAtomically(file, text));
        const LogCapture log;
        // Called only for what reading does to the record and the log; the line it returns is not
        // checked.
        ReadGoods();
        EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr(record)));
        EXPECT_THAT(RecordFile::MendedThisRun(), testing::Contains(record)) << "the player is told";
        EXPECT_EQ(engine::ReadFile(folder / (std::string{record} + ".json.damaged")), text);
        std::filesystem::remove(folder / (std::string{record} + ".json.damaged"));
    }
}

// Limits the cost of a bloated record: the list is cut to its first 4096 entries and the shorter
// list is stored, so later reads need not go through the long one.
TEST_F(SavedGoods, AListOfFarMoreEntriesThanAnyPlayerHasWithoutACopyKeepsTheFirstOnesAndReadsQuicklyAgain) {
    StoreGoods();
    std::filesystem::remove(folder / "BoughtSkins.json.copy");
    Json record = Json::parse(engine::ReadFile(folder / "BoughtSkins.json").value());
    // Appends copies of the two original entries in turn, which makes 100,002 in all. Pushing at
    // the end leaves positions 0 and 1 as they were.
    for (int n = 0; n < 100'000; ++n) record["Items"].push_back(record["Items"][n % 2]);
    ASSERT_TRUE(platform::WriteFileAtomically(folder / "BoughtSkins.json", record.dump()));
    {
        const LogCapture log;
        const auto skins = DataSaver<TexturePriceHolder>::ReadFileList("BoughtSkins");
        ASSERT_TRUE(skins);
        // Only two different skins are in the list, so 4096 also shows that repeated skins count
        // as entries of their own here.
        EXPECT_EQ(skins->size(), 4096);
        EXPECT_EQ(skins->front()._textureGlobalIndex, 1);
        EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("left out")));
    }
    EXPECT_THAT(RecordFile::MendedThisRun(), testing::Contains("BoughtSkins"));
    EXPECT_LT(std::filesystem::file_size(folder / "BoughtSkins.json"), 2'000'000) << "what is stored now";
}

TEST_F(SavedGoods, ABalanceThatDoesNotReadTakesTheCopysValueOrElseTheNearestInRangeAndIsToldOnce) {
    // Each stored value is an SQL literal, so SQLite sees text, a blob, whole numbers and reals.
    // Text and blob have no nearest number and give 1000; -5000 is raised to 0, 99999999999 is
    // lowered to INT32_MAX and 2.5 becomes 2.
    const struct {
        const char* stored;
        int withoutCopy;
    } cases[]{{"'lots'", 1000},    {"x'00ff'", 1000},          {"-5000", 0},
              {"1e30", INT32_MAX}, {"99999999999", INT32_MAX}, {"2.5", 2}};
    for (const bool copied : {true, false}) {
        for (const auto& [stored, withoutCopy] : cases) {
            SCOPED_TRACE(fmt::format("{}, {}", stored, copied ? "with the copy" : "without a copy"));
            {
                platform::Preferences::Transaction payment;
                // 98,128 matches none of the values expected without a copy, so the result shows
                // where the balance came from.
                Bank::SetAmound(Currency::Dollars, 98'128);
                ASSERT_TRUE(payment.Commit());
            }
            if (!copied) std::filesystem::remove(folder / "preferences.db.copy");
            // The game's connection is closed before the raw one writes, and reopened after that,
            // so MendBalances works on the value from disk.
            platform::Preferences::Close();
            sqlite3* raw = nullptr;
            sqlite3_open((folder / "preferences.db").c_str(), &raw);
            const std::string sql = fmt::format("REPLACE INTO preferences VALUES ('Dollars', {})", stored);
            ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(raw);
            ReopenPreferences();

            const int expected = copied ? 98'128 : withoutCopy;
            // One message only, and it must contain the balance that now holds.
            EXPECT_THAT(Bank::MendBalances(), testing::ElementsAre(testing::HasSubstr(std::to_string(expected))));
            EXPECT_EQ(Bank::GetCountCurrency(Currency::Dollars), expected);
            EXPECT_THAT(Bank::MendBalances(), testing::IsEmpty()) << "told once";
        }
    }
}

}  // namespace
}  // namespace test
