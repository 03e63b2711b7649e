/*
 * Checks what the game keeps between runs, and that damage, a failed write or a sudden end does
 * not lose or invent any of it. A record is written as a JSON file in the data folder with a copy
 * beside it, while goods just paid for wait as text in the preferences until their file takes
 * them. Reads consult the waiting text first, then the file, then the copy. Most tests break one
 * of these places and read through the same calls as the game. The last ones cover the balance, a
 * timer and an object pool.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/scene/world.h"
#include "game/game_shell/bank.h"
#include "game/game_shell/data/data_saver.h"
#include "game/game_shell/data/json_helper.h"
#include "game/game_shell/helpers/timer.h"
#include "game/game_shell/pool/object_pool.h"
#include "game/game_shell/save_manager.h"
#include "platform/storage/settings.h"
#include "tests/support/data_folder_fixture.h"
#include "tests/support/frames.h"

namespace game {
namespace {

using namespace engine;
using platform::Preferences;
using Records = test::WithDataFolder;

struct Lap {
    int seconds = 0;

    bool operator==(const Lap&) const = default;
};

// The JSON library finds these two functions by argument-dependent lookup, so they must stay in
// the namespace of Lap.
void to_json(nlohmann::ordered_json& record, const Lap& lap) { record["seconds"] = lap.seconds; }
// Throws when the key is missing or its value is not a number, which is how a damaged entry shows
// itself to the reader.
void from_json(const nlohmann::ordered_json& record, Lap& lap) { lap.seconds = record.at("seconds"); }

using Laps = DataSaver<Lap>;

TEST_F(Records, LastUntilThePreferencesAreWiped) {
    Laps::WriteFileAddToList({1}, "Laps");
    Laps::WriteFileAddToList({2}, "Laps");
    Laps::WriteFile(Laps::List{}, "Empty");
    Laps::WriteFile(Lap{3}, "Best/Lap");
    ReopenPreferences();
    EXPECT_EQ(Laps::ReadFileList("Laps"), (Laps::List{{1}, {2}}));
    // A list stored empty reads back as an empty list; only a record that does not exist reads as
    // nullopt, as after the wipe below.
    EXPECT_EQ(Laps::ReadFileList("Empty"), Laps::List{});
    EXPECT_EQ(Laps::ReadFile("Best/Lap"), Lap{3});

    Preferences::RemoveAll();
    EXPECT_EQ(Laps::ReadFileList("Laps"), std::nullopt);
    EXPECT_FALSE(exists(folder / "Laps.json"));
}

TEST_F(Records, BoughtGoodsAndTheirPaymentAreStoredTogetherOrNotAtAll) {
    const auto buyLap = [](int seconds) {
        // The callback stores the goods and its result tells Buy whether that worked, so goods and
        // payment can succeed or fail as one.
        return Bank::Buy(Currency::Dollars, 100, [&] { return Laps::WriteFileAddToList({seconds}, "Laps"); });
    };
    EXPECT_TRUE(buyLap(1));
    sqlite3* otherCopy = nullptr;
    sqlite3_open((folder / "preferences.db").c_str(), &otherCopy);
    // A second connection takes SQLite's exclusive lock, so the preferences cannot commit the next
    // payment while it is held.
    sqlite3_exec(otherCopy, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    EXPECT_FALSE(buyLap(2)) << "the payment could not be stored";
    // Closing rolls back the open transaction and frees the lock; without this the reopened
    // preferences would still be shut out.
    sqlite3_close(otherCopy);
    Preferences::Close();  // As a kill would.
    ReopenPreferences();
    // Only the first purchase counts: 1000 less one price of 100.
    EXPECT_EQ(Bank::GetCountCurrency(Currency::Dollars), 900);
    EXPECT_EQ(Laps::ReadFileList("Laps"), Laps::List{{1}});
    for (const auto& file : std::filesystem::directory_iterator{folder.Path()})
        EXPECT_NE(file.path().extension(), ".tmp") << "no draft is left";
}

TEST(JsonHelper, WrapsAListInItemsAndReadsItBack) {
    const Laps::List laps{{1}, {2}};
    // The compact form has no spaces and the pretty form indents by four; FromJson has to accept
    // both.
    EXPECT_EQ(JsonHelper::ToJson(laps), R"({"Items":[{"seconds":1},{"seconds":2}]})");
    EXPECT_EQ(JsonHelper::ToJson(Laps::List{}, true), "{\n    \"Items\": []\n}");
    EXPECT_EQ(JsonHelper::FromJson<Lap>(JsonHelper::ToJson(laps, true)), laps);
    EXPECT_THROW(JsonHelper::FromJson<Lap>(R"({"Things": []})"), std::exception);
}

TEST_F(Records, PaidForButNotYetInTheirFileAreReadAndWrittenOutAtStart) {
    Laps::WriteFile(Laps::List{{1}}, "Laps");
    const std::string paidFor = R"({"Items": [{"seconds": 1}, {"seconds": 2}]})";
    Preferences::SetString("PendingRecordLaps", paidFor);  // As a kill just after the payment leaves it.
    EXPECT_EQ(Laps::ReadFileList("Laps"), (Laps::List{{1}, {2}}));
    RecordFile::WritePending();
    EXPECT_FALSE(Preferences::Has("PendingRecordLaps"));
    // The waiting text reaches the file byte for byte: its spacing matches neither form that
    // ToJson writes, so it was not parsed and written anew.
    EXPECT_EQ(ReadFile(folder / "Laps.json"), paidFor);
}

TEST_F(Records, PaidForButDamagedInThePreferencesAreNotTakenOverTheirFile) {
    Laps::WriteFile(Laps::List{{1}}, "Laps");
    // A text cut short, one that is not JSON at all, and valid JSON whose Items is not a list.
    for (const char* damaged : {R"({"Items": [{"seconds": 1}, {"seco)", "xxxxxxxxxxxxxxxx", R"({"Items": 5})"}) {
        SCOPED_TRACE(damaged);
        Preferences::SetString("PendingRecordLaps", damaged);
        EXPECT_EQ(Laps::ReadFileList("Laps"), Laps::List{{1}});
        // Stored again so that WritePending meets the damaged text whatever the read above did
        // with it.
        Preferences::SetString("PendingRecordLaps", damaged);
        RecordFile::WritePending();
        EXPECT_FALSE(Preferences::Has("PendingRecordLaps"));
        EXPECT_EQ(Laps::ReadFileList("Laps"), Laps::List{{1}}) << "the file stays as it was";
    }
}

TEST_F(Records, OutliveDamagedPreferences) {
    Laps::WriteFile(Laps::List{{1}}, "Laps");
    Laps::WriteFile(Lap{3}, "Best/Lap");
    // Closed first, so that the database file is not replaced under an open connection.
    Preferences::Close();
    platform::WriteFileAtomically(folder / "preferences.db", "");
    ReopenPreferences();
    RecordFile::KeepAll();
    EXPECT_EQ(Laps::ReadFileList("Laps"), Laps::List{{1}});
    EXPECT_EQ(Laps::ReadFile("Best/Lap"), Lap{3});
}

TEST_F(Records, ThatAreDamagedComeBackFromTheirCopyOrElseAreKeptAsideAndReadAsNone) {
    for (const bool copied : {true, false}) {
        // Nothing at all, a cut text, a list where an object belongs, Items of the wrong type, and
        // NaN, which JSON does not allow. Each is tried on a list and on a single record.
        for (const char* damage : {"", "{\"Items\": [", "[]", R"({"Items": 3})", R"({"Items": [{"seconds": NaN}]})"}) {
            SCOPED_TRACE(damage);
            Laps::WriteFile(Laps::List{{1}}, "Laps");
            Laps::WriteFile(Lap{3}, "Best/Lap");
            // Writing a record also leaves its copy, so the rounds without one have to delete it
            // first.
            if (!copied) remove(folder / "Laps.json.copy");
            if (!copied) remove(folder / "Best/Lap.json.copy");
            platform::WriteFileAtomically(folder / "Laps.json", damage);
            platform::WriteFileAtomically(folder / "Best/Lap.json", damage);
            EXPECT_EQ(Laps::ReadFileList("Laps"), copied ? std::optional{Laps::List{{1}}} : std::nullopt);
            EXPECT_EQ(Laps::ReadFile("Best/Lap"), copied ? std::optional{Lap{3}} : std::nullopt);
            EXPECT_EQ(ReadFile(folder / "Laps.json.damaged"), damage);
            EXPECT_EQ(ReadFile(folder / "Best/Lap.json.damaged"), damage);
            // With a copy the file is restored to the same bytes. Without one the damaged file is
            // moved out of the way and none takes its place, so both sides are nullopt.
            EXPECT_EQ(ReadFile(folder / "Laps.json"), copied ? ReadFile(folder / "Laps.json.copy") : std::nullopt);
            // Removed so that the next round cannot pass on what this one kept aside.
            remove(folder / "Laps.json.damaged");
            remove(folder / "Best/Lap.json.damaged");
        }
    }
}

TEST_F(Records, ThatAreDamagedInPartWithoutACopyKeepTheEntriesThatReadAndTheFileAsItWas) {
    const std::string damaged = R"({"Items": [{"seconds": "x"}, {"seconds": 2}, 7]})";
    platform::WriteFileAtomically(folder / "Laps.json", damaged);
    Preferences::SetInt("JSONDataLaps", 1);
    // The first entry has text for a number and the last is no object, so of the three only the
    // middle one is kept.
    EXPECT_EQ(Laps::ReadFileList("Laps"), Laps::List{{2}});
    EXPECT_EQ(ReadFile(folder / "Laps.json.damaged"), damaged);
    // Compared as parsed JSON, so the spacing of the rewritten file does not matter.
    EXPECT_EQ(nlohmann::ordered_json::parse(ReadFile(folder / "Laps.json").value()),
              nlohmann::ordered_json::parse(R"({"Items": [{"seconds": 2}]})"));
}

TEST_F(Records, CannotLeaveTheDataFolder) {
    // A step up, an absolute path, a path that goes down one folder and up two, and an empty name.
    for (const char* name : {"../Lap", "/tmp/Lap", "a/../../Lap", ""})
        EXPECT_FALSE(Laps::WriteFile(Lap{1}, name)) << name;
}

TEST_F(Records, OfTheOldProgressAreMendedOnLoadingAndRefusedWhenCut) {
    const std::string bytes = PlayerData_Storage{.currentCar = -3, .money = 70'000, .carsUnlocked = {}}.Serialize();
    // Tries each proper prefix, from no bytes up to all but the last, so a file cut at any point
    // is refused and not half read.
    for (size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(PlayerData_Storage::Deserialize(bytes.substr(0, length))) << length;
    }
    platform::WriteFileAtomically(folder / "playerInfo.dat", bytes);
    const SaveManager& saves = World::Create("Saves").Add<SaveManager>();
    EXPECT_EQ(saves.money, 70'000);
    // The negative index becomes 0 and the empty unlock list is filled up to 13 entries, while the
    // money stays as stored.
    EXPECT_EQ(saves.currentCar, 0);
    EXPECT_EQ(saves.level, 1);
    EXPECT_EQ(saves.carsUnlocked.size(), 13u);
}

TEST(Bank, RefusesOverdraftsAndNeverWraps) {
    int removals = 0;
    Bank::OnRemove.Add([&](Currency) { ++removals; });
    EXPECT_FALSE(Bank::Remove(Currency::Dollars, -5));
    EXPECT_TRUE(Bank::Remove(Currency::Dollars, 1000));
    EXPECT_FALSE(Bank::Remove(Currency::Dollars, 1));
    // Of the three removals only the one that went through raised the event.
    EXPECT_EQ(removals, 1);

    for (const int limit : {INT32_MAX, INT32_MIN}) {
        for (int i = 0; i < 3; ++i) Bank::Add(Currency::Pumpkins, limit);
        // Repeated additions stop at the ends of the range: the largest int stays the largest int,
        // and the smallest brings the balance to 0, not below.
        EXPECT_EQ(Preferences::GetInt("Pumpkins"), std::max(limit, 0));
    }
    Preferences::SetInt("Dollars", -5000);
    EXPECT_EQ(Bank::GetCountCurrency(Currency::Dollars), 0);
}

TEST(Timer, RunsOnAcrossARestartAndIgnoresUnreadableText) {
    World::Create("First").Add<Tools::Timer>().StartTimer();
    // 0.01 hours is 36 seconds, so the second timer finds that much of the wait already gone, as
    // after a time with the game shut.
    platform::Settings::Set("device.clock_offset_hours", "0.01");
    int ups = 0;
    World::Create("Restarted").Add<Tools::Timer>().OnTimerUp.Add([&] { ++ups; });
    Preferences::SetString("LAST_TIME_SPIN", "yesterday");
    World::Create("Confused").Add<Tools::Timer>().OnTimerUp.Add([&] { ++ups; });
    test::RunSeconds(10);
    EXPECT_EQ(ups, 0);
    test::RunSeconds(20);
    // Both later timers count into ups, so 1 means that only one of them went off.
    EXPECT_EQ(ups, 1);
}

TEST(ObjectPool, ReusesInOrderGrowsWhenEmptyAndForgetsTheDestroyed) {
    ObjectPool& pool = World::Create("Pool").Add<ObjectPool>();
    pool.AddObjToPool("Spark", {"Spark", [](SceneObject&) {}}, 2);
    std::vector<Ref<SceneObject>> sparks;
    // The pool holds two, so the third spawn has to make a new object.
    for (int i = 0; i < 3; ++i) sparks.push_back(pool.SpawnFromPool("Spark", kUp, kNoRotation));
    EXPECT_EQ(sparks[1]->Name(), "Spark  1");
    EXPECT_EQ(sparks[2]->Position(), kUp);

    for (const auto& spark : sparks) spark->SetActive(false);
    DestroyNow(sparks[0]);
    // The first in line was destroyed, so the pool has to pass over it and hand out the next.
    EXPECT_EQ(pool.SpawnFromPool("Spark"), sparks[1]);
    EXPECT_FALSE(pool.SpawnFromPool("Nothing"));
}

}  // namespace
}  // namespace game
