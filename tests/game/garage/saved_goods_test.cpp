#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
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
    ASSERT_TRUE(DataSaver<PumpUpProgress>::WriteFile({volga, vaz}, "Upgrade"));
    ASSERT_TRUE(DataSaver<CarsBuyHolder>::WriteFile({{"Volga", true}, {"Pebble", true}}, "CarsBuyHolder"));
    ASSERT_TRUE(DataSaver<TexturePriceHolder>::WriteFile({{._textureGlobalIndex = 1}, {._textureGlobalIndex = 7}},
                                                         "BoughtSkins"));
}

/// What the goods read as, in one line.
std::string ReadGoods() {
    const auto level = [](const char* car, CarCharacteristicType type) {
        return PumpUpProgress::Load(car).Level(type);
    };
    std::string cars, skins;
    for (const CarsBuyHolder& car :
         DataSaver<CarsBuyHolder>::ReadFileList("CarsBuyHolder").value_or(std::vector<CarsBuyHolder>{}))
        cars += fmt::format("{}{} ", car._carName, car._isBuy ? "" : "?");
    for (const TexturePriceHolder& skin :
         DataSaver<TexturePriceHolder>::ReadFileList("BoughtSkins").value_or(std::vector<TexturePriceHolder>{}))
        skins += fmt::format("{} ", skin._textureGlobalIndex);
    return fmt::format("engine {} control {} nitro {} | {}| {}", level("Volga", CarCharacteristicType::Engine),
                       level("Volga", CarCharacteristicType::Control), level("vaz2109", CarCharacteristicType::Nitro),
                       cars, skins);
}

Json Deep(int depth) { return depth == 0 ? Json::array() : Json::array({Deep(depth - 1)}); }

TEST_F(SavedGoods, ADamagedRecordKeepsEveryEntryThatReadsAndIsMendedOnce) {
    struct Case {
        const char* record;
        const char* damage;
        std::function<void(Json& items)> apply;
        const char* read;
    };
    constexpr const char* kWhole = "engine 2 control 3 nitro 4 | Volga Pebble | 1 7 ";
    const Case cases[]{
        {"Upgrade", "a level of 1e300", [](Json& items) { items[0]["_pumpUpContainers"][0]["_level"] = 1e300; },
         "engine 10 control 3 nitro 4 | Volga Pebble | 1 7 "},
        {"Upgrade", "a level in words", [](Json& items) { items[0]["_pumpUpContainers"][0]["_level"] = "two"; },
         "engine 0 control 3 nitro 4 | Volga Pebble | 1 7 "},
        {"Upgrade", "deep nesting under an unknown key", [](Json& items) { items[0]["junk"] = Deep(100); }, kWhole},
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
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.damage);
        StoreGoods();
        const std::filesystem::path file = folder / (std::string{damaged.record} + ".json");
        Json record = Json::parse(engine::ReadFile(file).value());
        damaged.apply(record["Items"]);
        const std::string text = record.dump();
        ASSERT_TRUE(platform::WriteFileAtomically(file, text));
        {
            const LogCapture log;
            EXPECT_EQ(ReadGoods(), damaged.read);
            EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr(damaged.record)));
        }
        EXPECT_THAT(RecordFile::MendedThisRun(), testing::Contains(damaged.record));
        EXPECT_EQ(engine::ReadFile(folder / (std::string{damaged.record} + ".json.damaged")), text);
        const LogCapture log;
        EXPECT_EQ(ReadGoods(), damaged.read) << "what was read is what is stored now";
        EXPECT_THAT(log.warnings, testing::IsEmpty());
        std::filesystem::remove(folder / (std::string{damaged.record} + ".json.damaged"));
    }
}

TEST_F(SavedGoods, ARecordThatDoesNotReadAtAllIsSetAsideAndToldAsAMendedOneIs) {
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
        ASSERT_TRUE(platform::WriteFileAtomically(file, text));
        const LogCapture log;
        ReadGoods();
        EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr(record)));
        EXPECT_THAT(RecordFile::MendedThisRun(), testing::Contains(record)) << "the player is told";
        EXPECT_EQ(engine::ReadFile(folder / (std::string{record} + ".json.damaged")), text);
        std::filesystem::remove(folder / (std::string{record} + ".json.damaged"));
    }
}

TEST_F(SavedGoods, AListOfFarMoreEntriesThanAnyPlayerHasKeepsTheFirstOnesAndReadsQuicklyAgain) {
    StoreGoods();
    Json record = Json::parse(engine::ReadFile(folder / "BoughtSkins.json").value());
    for (int n = 0; n < 100'000; ++n) record["Items"].push_back(record["Items"][n % 2]);
    ASSERT_TRUE(platform::WriteFileAtomically(folder / "BoughtSkins.json", record.dump()));
    {
        const LogCapture log;
        const auto skins = DataSaver<TexturePriceHolder>::ReadFileList("BoughtSkins");
        ASSERT_TRUE(skins);
        EXPECT_EQ(skins->size(), 4096);
        EXPECT_EQ(skins->front()._textureGlobalIndex, 1);
        EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("left out")));
    }
    EXPECT_THAT(RecordFile::MendedThisRun(), testing::Contains("BoughtSkins"));
    EXPECT_LT(std::filesystem::file_size(folder / "BoughtSkins.json"), 2'000'000) << "what is stored now";
}

}  // namespace
}  // namespace test
