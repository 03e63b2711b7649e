/*
 * Tests check that what the game stores survives restarts, damage, locks and sudden death, and
 * that its settings refuse what they do not know. Most work in a data folder: they store
 * preferences, close them, harm or rewrite preferences.db, reopen and compare. Beside that file
 * lie a copy, taken with a payment, from which a damaged file is restored, and a file ending in
 * .damaged, where the harmed one is put aside. Forked processes stand in for writers that die.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include "engine/core/assets.h"
#include "platform/storage/settings.h"
#include "tests/support/data_folder_fixture.h"
#include "tests/support/frames.h"
#include "tests/support/log_capture.h"

namespace platform {
namespace {

using Storage = test::WithDataFolder;

TEST_F(Storage, PreferencesKeepTheirTypesAcrossRuns) {
    // The quote would end an SQL literal, the zero byte would end a C string, and the last byte is
    // not valid UTF-8. The length of 6 keeps the string from stopping at the zero.
    const std::string awkward{"it's\0\xff", 6};
    Preferences::SetInt("你", -7);
    Preferences::SetFloat("whole", 2);
    Preferences::SetString("text", awkward);
    Preferences::SetInt("gone", 1);
    Preferences::Save();
    // Removed after Save, so the reopening has to bring the removal into the file as well.
    Preferences::Remove("gone");
    ReopenPreferences();

    EXPECT_EQ(Preferences::GetInt("你"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetString("text"), awkward);
    EXPECT_EQ(Preferences::GetInt("text", 5), 5);
    EXPECT_FALSE(Preferences::Has("gone"));
}

/// A file of preferences as a long-playing player has it: the balance among many other keys.
void FillPreferences() {
    Preferences::SetInt("Dollars", 123'456);
    // 80,000 bytes of padding spread the file over many pages, so that a cut or a hit leaves
    // others readable.
    for (int i = 0; i < 2000; ++i) Preferences::SetString(fmt::format("Padding{:04}", i), std::string(40, 'p'));
    Preferences::Save();
}

// Puts the file into the state that how names, and does nothing for an unknown name. The file must
// exist, as its old bytes are read first, and the callers close the preferences before.
void Damage(const std::filesystem::path& file, std::string_view how) {
    const std::string bytes = engine::ReadFile(file).value();
    if (how == "empty") WriteFileAtomically(file, "");
    if (how == "garbled") WriteFileAtomically(file, std::string(bytes.size(), 'x'));
    if (how == "cut short") WriteFileAtomically(file, bytes.substr(0, bytes.size() / 2));
    if (how == "hit in the middle") {
        // The length stays the same: of 90,000 bytes the first 30,000 stay, 4096 are overwritten,
        // and the rest goes on from 34,096. For a file under about 6 KB the second substr would
        // throw.
        WriteFileAtomically(file, bytes.substr(0, bytes.size() / 3) + std::string(4096, '\xff') +
                                      bytes.substr(bytes.size() / 3 + 4096));
    }
    if (how == "a folder") {
        std::filesystem::remove(file);
        std::filesystem::create_directories(file / "in the way");
    }
    // Tables that this game never makes: one of other types that lost its rows, and one with a column more.
    const auto rebuild = [&](const char* table, const char* rows) {
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        // The rows are copied before the old table is dropped, and the rename then puts the new
        // table under the name that the preferences look for.
        const std::string sql = fmt::format(
            "CREATE TABLE rebuilt {}; INSERT INTO rebuilt {}; DROP TABLE preferences; "
            "ALTER TABLE rebuilt RENAME TO preferences",
            table, rows);
        EXPECT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
        sqlite3_close(other);
    };
    if (how == "of other types") rebuild("(key INTEGER PRIMARY KEY, value BLOB)", "SELECT 1, 1");
    if (how == "with a column more")
        rebuild("(key TEXT PRIMARY KEY, value, kind)", "SELECT key, value, 0 FROM preferences");
    if (how == "without its table") {
        std::filesystem::remove(file);
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        sqlite3_exec(other, "CREATE TABLE something (else)", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
}

TEST_F(Storage, DamagedPreferencesAreKeptAsideAndWhatStillReadsGoesOn) {
    for (const char* how : {"empty", "garbled", "without its table", "of other types", "cut short", "hit in the middle",
                            "with a column more"}) {
        SCOPED_TRACE(how);
        FillPreferences();
        Preferences::Close();
        std::filesystem::remove(folder / "preferences.db.copy");  // What the file alone still gives.
        const auto file = folder / "preferences.db";
        Damage(file, how);
        const std::string damaged = engine::ReadFile(file).value();
        const test::LogCapture log;
        ReopenPreferences();

        EXPECT_TRUE(Preferences::WasDamaged());
        EXPECT_EQ(engine::ReadFile(folder / "preferences.db.damaged"), damaged);
        EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("damaged")));
        // Only these three leave rows that can still be read, so the balance comes back. In the
        // other cases the fallback of -1 shows that it is lost.
        const bool readable = std::string_view{how}.starts_with("cut") || std::string_view{how}.starts_with("hit") ||
                              std::string_view{how} == "with a column more";
        EXPECT_EQ(Preferences::GetInt("Dollars", -1), readable ? 123'456 : -1);
        Preferences::SetInt("new", 1);
        ReopenPreferences();
        EXPECT_FALSE(Preferences::WasDamaged());
        EXPECT_EQ(Preferences::GetInt("new"), 1);
        EXPECT_EQ(Preferences::GetInt("Dollars", -1), readable ? 123'456 : -1);
        // Removed so that the next round cannot mistake this round's file for its own.
        std::filesystem::remove(folder / "preferences.db.damaged");
    }
}

TEST_F(Storage, DamagedPreferencesComeBackFromTheCopyOfTheLastPayment) {
    for (const char* how : {"empty", "garbled", "cut short", "a folder", "of other types"}) {
        SCOPED_TRACE(how);
        FillPreferences();
        {
            Preferences::Transaction payment;
            Preferences::SetInt("Dollars", 98'128);
            Preferences::SetInt("FourWheelDriveVolga", 1);
            ASSERT_TRUE(payment.Commit());
        }
        // Saved, but without a copy: the file may still give them, but only the copy is one whole state.
        Preferences::SetInt("Dollars", 97'000);
        Preferences::SetInt("FourWheelDriveAsh", 1);
        Preferences::Save();
        Preferences::Close();
        Damage(folder / "preferences.db", how);
        ReopenPreferences();

        // The copy is taken whole even where part of the file can still be read: 98,128 and not
        // 97,000, and no Ash. For the file cut short, notBack names the Ash, which the copy does
        // not have.
        EXPECT_TRUE(Preferences::Recovered().fromCopy);
        EXPECT_EQ(Preferences::GetInt("Dollars"), 98'128);
        EXPECT_FALSE(Preferences::Has("FourWheelDriveAsh"));
        if (how == std::string_view{"cut short"})
            EXPECT_THAT(Preferences::Recovered().notBack, testing::Contains("FourWheelDriveAsh"))
                << "the player is told";
        EXPECT_EQ(Preferences::GetInt("FourWheelDriveVolga"), 1);
        EXPECT_EQ(Preferences::GetString("Padding1999"), std::string(40, 'p'));
        // For "a folder", what was put aside is a folder with contents, which a plain remove would
        // not delete.
        std::filesystem::remove_all(folder / "preferences.db.damaged");
    }
}

TEST_F(Storage, ACopyThatIsNoFileIsSetAsideAndTakenAgain) {
    Preferences::Close();
    std::filesystem::remove(folder / "preferences.db.copy");
    std::filesystem::create_directories(folder / "preferences.db.copy" / "in the way");
    {
        const test::LogCapture log;
        ReopenPreferences();
        Preferences::Save();  // The first, which takes the copy again.
        EXPECT_THAT(log.errors, testing::IsEmpty());
        EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("preferences.db.copy")));
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder / "preferences.db.copy.damaged" / "in the way"));
    {
        // The payment proves that the copy works again: once the file is emptied, only the copy
        // can still give 98,128.
        Preferences::Transaction payment;
        Preferences::SetInt("Dollars", 98'128);
        ASSERT_TRUE(payment.Commit());
    }
    Preferences::Close();
    Damage(folder / "preferences.db", "empty");
    ReopenPreferences();
    EXPECT_TRUE(Preferences::Recovered().fromCopy);
    EXPECT_EQ(Preferences::GetInt("Dollars"), 98'128);
}

TEST_F(Storage, PreferencesOfTheWrongTypeOrSizeAreReadAsNearlyAsTheyCanWithAWarning) {
    struct Case {
        const char* stored;
        int read;
    };
    // Numbers beyond 32 bits stop at the nearest limit, digits stored as text are read as a
    // number, and a fraction is cut off. Other text and a blob give the fallback of -1.
    const Case cases[]{{"1099511627776", INT32_MAX},
                       {"-1099511627776", INT32_MIN},
                       {"'5000000'", 5'000'000},
                       {"1500.75", 1500},
                       {"'many'", -1},
                       {"x'00ff'", -1}};
    Preferences::Close();
    sqlite3* raw = nullptr;
    sqlite3_open((folder / "preferences.db").c_str(), &raw);
    for (const Case& stored : cases) {
        // Each literal serves as key and value. For '5000000' the key keeps the single quotes and
        // the value is the text between them, while a bare 1500.75 is stored as a number.
        const std::string sql = fmt::format("REPLACE INTO preferences VALUES (\"{0}\", {0})", stored.stored);
        ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3_close(raw);
    ReopenPreferences();

    const test::LogCapture log;
    for (const Case& stored : cases) {
        // Twelve reads in all but six warnings, so the second read of a key must stay silent.
        for (int read = 0; read < 2; ++read)
            EXPECT_EQ(Preferences::GetInt(stored.stored, -1), stored.read) << stored.stored;
    }
    EXPECT_EQ(log.warnings.size(), std::size(cases)) << "once for each";
    EXPECT_THAT(log.warnings, testing::Contains("The preference '5000000' holds 5000000 as text, and is read as that "
                                                "whole number"));
}

TEST_F(Storage, ATransactionStoresAtOnceOrUndoes) {
    Preferences::SetInt("kept", 1);
    {
        // Left without Commit, so the end of the block undoes both the changed key and the added
        // one.
        Preferences::Transaction dropped;
        Preferences::SetInt("kept", 2);
        Preferences::SetInt("added", 2);
    }
    EXPECT_EQ(Preferences::GetInt("kept"), 1);
    EXPECT_FALSE(Preferences::Has("added"));

    {
        Preferences::Transaction committed;
        Preferences::SetInt("kept", 3);
        EXPECT_TRUE(committed.Commit());
    }
    Preferences::Close();  // As a kill would, without a frame to save in.
    ReopenPreferences();
    EXPECT_EQ(Preferences::GetInt("kept"), 3);

    sqlite3* otherCopy = nullptr;
    sqlite3_open((folder / "preferences.db").c_str(), &otherCopy);
    // A second connection holds the file locked, so the commit below fails, and the 4 must not
    // stay behind in memory either.
    sqlite3_exec(otherCopy, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    {
        const test::LogCapture log;
        Preferences::Transaction refused;
        Preferences::SetInt("kept", 4);
        EXPECT_FALSE(refused.Commit());
    }
    sqlite3_close(otherCopy);
    EXPECT_EQ(Preferences::GetInt("kept"), 3);
}

TEST_F(Storage, DraftsOfKilledWritersAreRemovedAtStart) {
    // The child leaves by _exit, which skips the exit handlers inherited from the test program. It
    // has to be reaped with waitpid, because until then its number would still belong to a process
    // and its draft would seem to be in use.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const auto draft = [&](pid_t writer) { return folder / fmt::format("Upgrade.json.{}.tmp", writer); };
    for (const pid_t writer : {gone, getpid()}) WriteFileAtomically(draft(writer), "{");
    WriteFileAtomically(folder / "notes.1.txt", "mine");
    DataFolder::Open(folder.Path());

    EXPECT_FALSE(std::filesystem::exists(draft(gone)));
    EXPECT_TRUE(std::filesystem::exists(draft(getpid()))) << "the writer still runs";
    EXPECT_TRUE(std::filesystem::exists(folder / "notes.1.txt"));
}

TEST_F(Storage, AKilledWriterLeavesTheOldStateOrTheNewButNoMixture) {
    constexpr size_t kFileSize = 300'000;
    WriteFileAtomically(folder / "file", std::string(kFileSize, '-'));
    std::pair<int, int> copied;
    // At least 25 rounds, and more until some writer got as far as a save. Each kill comes later
    // than the last: at once in round 0, after 40.8 ms in round 24.
    for (int round = 0; round < 25 || Preferences::GetInt("first") == 0; ++round) {
        ASSERT_LT(round, 400) << "nothing was ever stored";
        // An SQLite connection must not be carried across a fork, so it is closed here, and parent
        // and child each open their own.
        Preferences::Close();
        std::filesystem::remove(folder / "preferences.db.copy");  // Each writer counts from 1 again.
        copied = {};
        const pid_t writer = fork();
        if (writer == 0) {
            ReopenPreferences();
            // The file is written between the two keys, and all of it belongs to one frame, so a
            // save that caught only half would show first and second apart. The loop has no end;
            // the kill stops it.
            for (int n = 1;; ++n) {
                Preferences::SetInt("first", n);
                WriteFileAtomically(folder / "file", std::string(kFileSize, static_cast<char>('a' + n % 26)));
                Preferences::SetInt("second", n);
                Preferences::CopyWithTheNextSave();
                test::RunFrames();
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds{1700 * round});
        // SIGKILL cannot be caught, so no destructor and no last save runs. The wait makes sure
        // that the writer is gone before its files are read.
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        // The copy is whole, and never ahead of the file.
        if (std::filesystem::exists(folder / "preferences.db.copy")) {
            sqlite3* copy = nullptr;
            ASSERT_EQ(sqlite3_open_v2((folder / "preferences.db.copy").c_str(), &copy, SQLITE_OPEN_READONLY, nullptr),
                      SQLITE_OK);
            sqlite3_stmt* read = nullptr;
            sqlite3_prepare_v2(copy,
                               "SELECT (SELECT value FROM preferences WHERE key = 'first'), "
                               "(SELECT value FROM preferences WHERE key = 'second')",
                               -1, &read, nullptr);
            // The outer SELECT has no table, so it gives one row even if the keys are missing.
            // NULL then reads as 0, and the pair still matches.
            ASSERT_EQ(sqlite3_step(read), SQLITE_ROW) << sqlite3_errmsg(copy);
            copied = {sqlite3_column_int(read, 0), sqlite3_column_int(read, 1)};
            sqlite3_finalize(read);
            sqlite3_close(copy);
            EXPECT_EQ(copied.first, copied.second);
        }
        ReopenPreferences();
        EXPECT_EQ(Preferences::GetInt("first"), Preferences::GetInt("second"));
        EXPECT_LE(copied.first, Preferences::GetInt("first"));
        const std::string file = engine::ReadFile(folder / "file").value();
        // Each write fills the file with a single character, so any byte that differs from the
        // first would betray a mixture of two writes.
        EXPECT_TRUE(file == std::string(kFileSize, file[0]));
    }
}

TEST(Settings, TakeOnlyKnownKeysAndFittingValues) {
    Settings::ApplyText(R"({"bundles": {"timeout": 5, "server": "a"}})");
    Settings::Set("bundles.server", "12");
    EXPECT_EQ(Settings::GetInt("bundles.timeout"), 5);
    EXPECT_EQ(Settings::GetString("bundles.server"), "12");

    EXPECT_THROW(Settings::Set("bundles.timeout", "soon"), SettingsError);
    EXPECT_THROW(Settings::Set("device.language", "xx"), SettingsError);
    for (const char* language : {"ru", "ru_RU.UTF-8", "russian", ""})
        EXPECT_NO_THROW(Settings::Set("device.language", language));
    // An unknown language and a value of the wrong type have to be refused with the same message.
    for (const char* text : {R"({"device": {"language": "xx"}})", R"({"device": {"language": 5}})"}) {
        try {
            Settings::ApplyText(text);
            ADD_FAILURE() << text;
        } catch (const SettingsError& refused) {
            EXPECT_THAT(refused.what(), testing::HasSubstr("needs a language that the game knows")) << text;
        }
    }
    // In turn: broken JSON, a list instead of an object, an unknown name, a dotted name used as a
    // key, a port above 65535, a negative time, and a fraction where a whole number belongs.
    for (const char* text :
         {"{", "[]", R"({"nobody": 1})", R"({"bundles.enabled": 1})", R"({"relay": {"local_port": 70000}})",
          R"({"relay": {"timeout": -1}})", R"({"bundles": {"timeout": 2.5}})"}) {
        EXPECT_THROW(Settings::ApplyText(text), SettingsError) << text;
    }
}

}  // namespace
}  // namespace platform
