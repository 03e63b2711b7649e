#include "platform/storage/preferences.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <utility>
#include <variant>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/scene/frame_loop.h"
#include "platform/storage/data_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Numbers are kept as SQLite holds them, so that reading one never loses its size.
using Value = std::variant<int64_t, double, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

template <typename T, int (*release)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* handle) { release(handle); })>;
using Database = Owned<sqlite3, sqlite3_close>;
using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

bool SyncFile(const fs::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = file >= 0 && fsync(file) == 0;
    if (file >= 0) close(file);
    return synced;
}

bool Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return Statement{statement};
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

Value ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(row, column));
        case SQLITE_FLOAT: return sqlite3_column_double(row, column);
        default: return TextAt(row, column);
    }
}

void Bind(sqlite3_stmt* statement, int index, int64_t value) { sqlite3_bind_int64(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, double value) { sqlite3_bind_double(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

/// Reads rows into `into` until the end, or until the first that cannot be read. SQLITE_DONE when all were read.
int ReadRows(sqlite3* db, const char* sql, Values& into) {
    const Statement rows = Prepare(db, sql);
    if (!rows) return sqlite3_errcode(db);
    int step = 0;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) into[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
    return step;
}

bool HasTable(sqlite3* db, int& status) {
    const Statement query = Prepare(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'preferences'");
    status = query ? sqlite3_step(query.get()) : sqlite3_errcode(db);
    return status == SQLITE_ROW;
}

/// Whether the table has the columns that this game gives it: a key of text that is the primary key, and a value of
/// any type. A table of another shape cannot take what is stored, or loses it.
bool HasItsShape(sqlite3* db) {
    const Statement columns = Prepare(db, "SELECT name, type, pk FROM pragma_table_info('preferences') ORDER BY cid");
    std::vector<std::string> found;
    while (columns && sqlite3_step(columns.get()) == SQLITE_ROW) {
        found.push_back(fmt::format("{} {} {}", TextAt(columns.get(), 0), TextAt(columns.get(), 1),
                                    sqlite3_column_int(columns.get(), 2)));
    }
    return found == std::vector<std::string>{"key TEXT 1", "value  0"};
}

enum class Opened { Whole, Damaged, Failed };

/// What a damaged file still holds. It is read from both ends, since a file that was cut short or hit in the middle
/// may still give the entries on either side of the damage.
Values ReadBack(const fs::path& damaged) {
    Values found;
    sqlite3* opened = nullptr;
    if (sqlite3_open_v2(damaged.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        // Lets the table be found in a file that was cut short; nothing is written to this one.
        Execute(opened, "PRAGMA writable_schema = ON");
        ReadRows(opened, "SELECT key, value FROM preferences ORDER BY key", found);
        ReadRows(opened, "SELECT key, value FROM preferences ORDER BY key DESC", found);
    }
    sqlite3_close(opened);
    return found;
}

/// The copy taken at the last save that moved money or goods, when it reads whole.
std::optional<Values> ReadCopy(const fs::path& copy) {
    std::error_code ignored;
    if (!fs::is_regular_file(copy, ignored)) return std::nullopt;
    Values found;
    sqlite3* opened = nullptr;
    int status = sqlite3_open_v2(copy.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    if (status == SQLITE_OK) status = ReadRows(opened, "SELECT key, value FROM preferences", found);
    sqlite3_close(opened);
    if (status == SQLITE_DONE) return found;
    engine::Log::Warning("The copy of the preferences {} does not read either, and is left as it is: {}", copy.string(),
                         sqlite3_errstr(status));
    return std::nullopt;
}

/// Keeps what a damaged file holds under a free name beside it, with its rollback journal, so that neither is lost and
/// the journal cannot be played into the file that takes its place. A file is copied, and stays where it is until that
/// one is in place: a kill meanwhile finds it damaged again. Anything else in its place (a folder) holds nothing, and
/// is moved.
fs::path SetAsideWithJournal(const fs::path& file) {
    std::error_code ignored;
    const fs::path aside = KeepAside(file);
    const fs::path journal = file.string() + "-journal";
    if (fs::exists(journal, ignored)) fs::rename(journal, aside.string() + "-journal", ignored);
    return aside;
}

/// Puts a file that holds `restored` in the place of `file`. It is made whole and synced as a draft beside it, and
/// then renamed over it, so that a kill leaves the old file or the new one. False, with a warning, when that failed.
bool Restore(const fs::path& file, const Values& restored) {
    const fs::path draft = fmt::format("{}.{}.tmp", file.string(), getpid());
    std::error_code ignored;
    fs::remove(draft, ignored);
    sqlite3* opened = nullptr;
    bool made = sqlite3_open(draft.c_str(), &opened) == SQLITE_OK &&
                Execute(opened, "PRAGMA journal_mode = OFF") &&  // A new file, which is thrown away when it fails.
                Execute(opened, "CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID") &&
                Execute(opened, "BEGIN");
    for (auto entry = restored.begin(); made && entry != restored.end(); ++entry) {
        const Statement statement = Prepare(opened, "INSERT INTO preferences VALUES (?, ?)");
        made = statement != nullptr;
        if (!made) break;
        Bind(statement.get(), 1, entry->first);
        std::visit([&](const auto& value) { Bind(statement.get(), 2, value); }, entry->second);
        made = sqlite3_step(statement.get()) == SQLITE_DONE;
    }
    made = made && Execute(opened, "COMMIT");
    std::string why = sqlite3_errmsg(opened);
    sqlite3_close(opened);
    if (made) {
        made = SyncFile(draft) && rename(draft.c_str(), file.c_str()) == 0 && SyncFile(file.parent_path());
        if (!made) why = std::strerror(errno);
    }
    if (!made) {
        fs::remove(draft, ignored);
        engine::Log::Warning("Cannot put the preferences back in {}: {}", file.string(), why);
    }
    return made;
}

/// A whole number in text, or the whole part of one that is written with a point.
std::optional<double> NumberIn(const std::string& text) {
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// The number that a value holds, in whatever form, when it holds one.
std::optional<double> NumberOf(const Value& value) {
    if (const auto* number = std::get_if<int64_t>(&value)) return static_cast<double>(*number);
    if (const auto* number = std::get_if<double>(&value))
        return std::isfinite(*number) ? std::optional{*number} : std::nullopt;
    return NumberIn(std::get<std::string>(value));
}

bool IsWholeWithin(const Value* value, int least, int most) {
    const std::optional<double> number = value ? NumberOf(*value) : std::nullopt;
    return number && *number == std::trunc(*number) && *number >= least && *number <= most;
}

/// The open file, its copy and what the last Open recovered, with what the run changed and has not stored yet.
struct PreferenceFile {
    Database database;
    Values values;
    std::set<std::string, std::less<>> changed;
    std::set<std::string, std::less<>> complainedOf;
    bool saveFailed = false;
    bool copyWanted = false;
    bool copyFailed = false;
    bool copyFailureTold = false;
    fs::path copyFile;
    Preferences::Recovery recovery;
    Preferences::Transaction* standing = nullptr;

    bool Execute(const char* sql) { return platform::Execute(database.get(), sql); }

    /// Opens the file into `database` and reads it into `values`.
    Opened Load(const fs::path& file, int& status) {
        constexpr int kWaitForOtherCopyMs = 2000;
        std::error_code ignored;
        const bool existed = fs::exists(file, ignored);
        values.clear();
        // Anything but a file in its place (a folder) holds nothing of the preferences, and is set aside like a damaged
        // file.
        if (existed && !fs::is_regular_file(file, ignored)) return Opened::Damaged;
        sqlite3* opened = nullptr;
        status = sqlite3_open(file.c_str(), &opened);
        database.reset(opened);
        if (status != SQLITE_OK) return Opened::Failed;
        sqlite3_busy_timeout(opened, kWaitForOtherCopyMs);
        // Every file that this game has made holds the table, so one that exists without it (an empty file among them)
        // has lost what it held.
        if (existed && !HasTable(opened, status))
            return status == SQLITE_DONE || status == SQLITE_NOTADB || status == SQLITE_CORRUPT ? Opened::Damaged
                                                                                                : Opened::Failed;
        if (existed && !HasItsShape(opened)) return Opened::Damaged;
        if (!Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID")) {
            status = sqlite3_errcode(opened);
            return status == SQLITE_NOTADB || status == SQLITE_CORRUPT ? Opened::Damaged : Opened::Failed;
        }
        status = ReadRows(opened, "SELECT key, value FROM preferences", values);
        if (status == SQLITE_DONE) return Opened::Whole;
        return status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_ERROR ? Opened::Damaged
                                                                                             : Opened::Failed;
    }

    /// Replaces the copy with what the file now holds. The copy is made whole beside it and only then put in its place,
    /// so that a kill leaves the old copy or the new one, never a part.
    bool TakeCopy() {
        const fs::path draft = fmt::format("{}.{}.tmp", copyFile.string(), getpid());
        sqlite3* opened = nullptr;
        bool taken =
            sqlite3_open(draft.c_str(), &opened) == SQLITE_OK &&
            platform::Execute(opened, "PRAGMA journal_mode = OFF");  // A new file, which is thrown away when it fails.
        if (taken) {
            sqlite3_backup* const backup = sqlite3_backup_init(opened, "main", database.get(), "main");
            taken = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
            taken = sqlite3_backup_finish(backup) == SQLITE_OK && taken;
        }
        std::string why = sqlite3_errmsg(opened);
        sqlite3_close(opened);
        std::error_code ignored;
        // Something else in the copy's place (a folder) would refuse it for ever; it is kept aside as a damaged file
        // is.
        if (taken && fs::exists(copyFile, ignored) && !fs::is_regular_file(copyFile, ignored)) {
            engine::Log::Warning("{} is no copy of the preferences, and is kept as {}", copyFile.string(),
                                 SetAside(copyFile).string());
        }
        if (taken) {
            taken = SyncFile(draft) && rename(draft.c_str(), copyFile.c_str()) == 0;
            if (!taken) why = std::strerror(errno);
        }
        if (!taken) {
            fs::remove(draft, ignored);
            if (!std::exchange(copyFailed, true))
                engine::Log::Error("Cannot keep a copy of the preferences as {}: {}", copyFile.string(), why);
            return false;
        }
        copyFailed = copyFailureTold = false;
        return true;
    }

    bool Store(const std::string& key) {
        const auto found = values.find(key);
        const Statement statement =
            Prepare(database.get(), found == values.end() ? "DELETE FROM preferences WHERE key = ?"
                                                          : "REPLACE INTO preferences VALUES (?, ?)");
        if (!statement) return false;
        Bind(statement.get(), 1, key);
        if (found != values.end())
            std::visit([&](const auto& value) { Bind(statement.get(), 2, value); }, found->second);
        return sqlite3_step(statement.get()) == SQLITE_DONE;
    }

    template <typename... Args>
    void ComplainOnce(std::string_view key, fmt::format_string<Args...> format, Args&&... args) {
        if (complainedOf.emplace(key).second) engine::Log::Warning(format, std::forward<Args>(args)...);
    }

    const Value* Find(std::string_view key) {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }

    int ClampedInt(std::string_view key, double number) {
        constexpr double kLow = INT32_MIN, kHigh = INT32_MAX;
        if (number >= kLow && number <= kHigh) return static_cast<int>(number);
        ComplainOnce(key, "The preference {} holds {}, more than it can, and is read as the nearest it can hold", key,
                     number);
        return number < kLow ? INT32_MIN : INT32_MAX;
    }

    void Set(std::string_view key, const Value& value) {
        const auto [entry, added] = values.try_emplace(std::string{key}, value);
        if (!added && entry->second == value) return;
        entry->second = value;
        changed.emplace(key);
    }

    /// A file that is gone comes back from the copy, where there is one: it was not the player who lost it, since
    /// wiping the preferences empties both.
    void BringBackMissing(const fs::path& file) {
        const std::optional<Values> copy = ReadCopy(copyFile);
        if (!copy || !Restore(file, *copy)) return;
        recovery = {.damaged = true, .missing = true, .fromCopy = true};
        engine::Log::Warning("The preferences were missing, and came back from the copy of the last payment");
    }

    /// The copy holds one whole state, as of the last payment or later, and it comes back alone: rows that a damaged
    /// file still gives may be of a later payment, in part, and mixed with the copy they could give goods without their
    /// payment or a payment without its goods. Without a copy, the rows that still read are what there is.
    void BringBackDamaged(const fs::path& file) {
        const fs::path aside = SetAsideWithJournal(file);
        const std::optional<Values> copy = ReadCopy(copyFile);
        const Values readBack = ReadBack(aside);
        const Values& restored = copy ? *copy : readBack;
        recovery = {.damaged = true, .fromCopy = copy.has_value(), .readBack = copy ? 0 : restored.size()};
        for (const auto& [key, value] : readBack) {
            if (!restored.contains(key)) recovery.notBack.push_back(key);
        }
        engine::Log::Warning("The preferences were damaged. They are kept as {}, and the game goes on with {}.",
                             aside.string(),
                             copy ? "the copy of the last payment"
                                  : fmt::format("the {} entries that could still be read from them", restored.size()));
        // Until the file is replaced, a kill leaves it as it was, to be found damaged again.
        Restore(file, restored);
    }

    void Open(const fs::path& file) {
        Close();
        copyFile = file.string() + ".copy";
        recovery = {};
        std::error_code ignored;
        if (!fs::exists(file, ignored) && !fs::is_symlink(file, ignored)) BringBackMissing(file);
        int status = SQLITE_OK;
        Opened opened = Load(file, status);
        if (opened == Opened::Damaged) {
            database.reset();
            BringBackDamaged(file);
            opened = Load(file, status);
        }
        if (opened != Opened::Whole) {
            database.reset();
            throw std::runtime_error{fmt::format("cannot use {}: {}", file.string(), sqlite3_errstr(status))};
        }
        // A copy that a full disk or a kill kept from being taken, or that was damaged since, is taken again with the
        // first save, once the caller has mended what it reads.
        if (ReadCopy(copyFile) != values) copyWanted = true;
    }

    void Close() {
        Save();
        database.reset();
        values.clear();
        changed.clear();
        complainedOf.clear();
    }

    bool Save() {
        if (!database) return true;
        const bool anyChange = !changed.empty();
        if (!anyChange || (Execute("BEGIN IMMEDIATE") &&
                           std::ranges::all_of(changed, [this](const std::string& key) { return Store(key); }) &&
                           Execute("COMMIT"))) {
            changed.clear();
            saveFailed = false;
            // A copy that could not be taken is tried again with each save that stores something.
            if (copyWanted && (anyChange || !copyFailed)) copyWanted = !TakeCopy();
            return true;
        }
        if (!std::exchange(saveFailed, true)) {
            engine::Log::Error("Cannot save the preferences: {}", sqlite3_errmsg(database.get()));
        }
        Execute("ROLLBACK");
        return false;
    }

    /// What the copy beside the file holds under the key.
    std::optional<Value> Copied(std::string_view key) const {
        const std::optional<Values> copy = ReadCopy(copyFile);
        const auto found = copy ? copy->find(key) : Values::const_iterator{};
        if (!copy || found == copy->end()) return std::nullopt;
        return found->second;
    }
};

/// The one that the game's run works with.
PreferenceFile& TheFile() {
    static PreferenceFile file;
    return file;
}

}  // namespace

void Preferences::Open(const fs::path& file) {
    TheFile().Open(file);
    engine::FrameLoop::Add(engine::Stage::EndOfFrame, [] { Save(); });
    engine::FrameLoop::Add(engine::Stage::Shutdown, Close);
}

void Preferences::Close() { TheFile().Close(); }

bool Preferences::WasDamaged() { return TheFile().recovery.damaged; }

const Preferences::Recovery& Preferences::Recovered() { return TheFile().recovery; }

void Preferences::CopyWithTheNextSave() { TheFile().copyWanted = true; }

bool Preferences::CopyIsBehind() { return TheFile().copyFailed; }

bool Preferences::CopyFailureToTell() {
    PreferenceFile& file = TheFile();
    return file.copyFailed && !std::exchange(file.copyFailureTold, true);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    PreferenceFile& file = TheFile();
    const Value* const value = file.Find(key);
    if (!value) return fallback;
    if (const auto* number = std::get_if<int64_t>(value)) return file.ClampedInt(key, static_cast<double>(*number));
    const std::optional<double> number =
        std::holds_alternative<double>(*value) ? std::get<double>(*value) : NumberIn(std::get<std::string>(*value));
    if (!number || !std::isfinite(*number)) {
        file.ComplainOnce(key, "The preference {} holds no number, and is read as {}", key, fallback);
        return fallback;
    }
    const bool inText = std::holds_alternative<std::string>(*value);
    if (*number != std::trunc(*number)) {
        file.ComplainOnce(key, "The preference {} holds {}, not a whole number, and is read as its whole part", key,
                          *number);
    } else {
        // Stored in another form than a whole number's, though it is one.
        file.ComplainOnce(key, "The preference {} holds {} as {}, and is read as that whole number", key, *number,
                          inText ? "text" : "a fraction");
    }
    return file.ClampedInt(key, std::trunc(*number));
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    PreferenceFile& file = TheFile();
    const Value* const value = file.Find(key);
    if (!value) return fallback;
    if (const auto* number = std::get_if<double>(value)) return static_cast<float>(*number);
    if (const auto* number = std::get_if<int64_t>(value)) return static_cast<float>(*number);
    file.ComplainOnce(key, "The preference {} holds no number, and is read as {}", key, fallback);
    return fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Value* const value = TheFile().Find(key);
    const std::string* const text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string{fallback};
}

void Preferences::SetInt(std::string_view key, int value) { TheFile().Set(key, int64_t{value}); }

void Preferences::SetFloat(std::string_view key, float value) { TheFile().Set(key, double{value}); }

void Preferences::SetString(std::string_view key, std::string_view value) { TheFile().Set(key, std::string{value}); }

bool Preferences::Has(std::string_view key) { return TheFile().values.contains(key); }

bool Preferences::HoldsWholeNumber(std::string_view key, int least, int most) {
    return IsWholeWithin(TheFile().Find(key), least, most);
}

std::optional<int> Preferences::CopiedWholeNumber(std::string_view key, int least, int most) {
    const std::optional<Value> copied = TheFile().Copied(key);
    if (!copied || !IsWholeWithin(&*copied, least, most)) return std::nullopt;
    return static_cast<int>(*NumberOf(*copied));
}

std::optional<std::string> Preferences::CopiedString(std::string_view key) {
    const std::optional<Value> copied = TheFile().Copied(key);
    if (!copied || !std::holds_alternative<std::string>(*copied)) return std::nullopt;
    return std::get<std::string>(*copied);
}

std::vector<std::string> Preferences::KeysStartingWith(std::string_view prefix) {
    const Values& values = TheFile().values;
    std::vector<std::string> keys;
    for (auto entry = values.lower_bound(prefix); entry != values.end() && entry->first.starts_with(prefix); ++entry) {
        keys.push_back(entry->first);
    }
    return keys;
}

void Preferences::Remove(std::string_view key) {
    PreferenceFile& file = TheFile();
    if (file.values.erase(std::string{key}) > 0) file.changed.emplace(key);
}

void Preferences::RemoveAll() {
    PreferenceFile& file = TheFile();
    for (const auto& [key, value] : file.values) file.changed.insert(key);
    file.values.clear();
    file.copyWanted = true;
}

bool Preferences::Save() { return TheFile().Save(); }

struct Preferences::Transaction::Saved {
    Values values;
    std::set<std::string, std::less<>> changed;
};

Preferences::Transaction::Transaction() {
    PreferenceFile& file = TheFile();
    if (file.standing) throw std::logic_error{"one preferences transaction at a time"};
    file.standing = this;
    _before = std::make_unique<Saved>(file.values, file.changed);
}

Preferences::Transaction::~Transaction() {
    PreferenceFile& file = TheFile();
    if (_before) {
        file.values = std::move(_before->values);
        file.changed = std::move(_before->changed);
    }
    file.standing = nullptr;
}

Preferences::Transaction* Preferences::Transaction::Current() { return TheFile().standing; }

bool Preferences::Transaction::Commit() {
    if (!_before) return true;
    TheFile().copyWanted = true;
    if (!Save()) return false;
    _before.reset();
    return true;
}

}  // namespace platform
