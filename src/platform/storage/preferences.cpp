#include "platform/storage/preferences.h"

#include <map>
#include <set>
#include <utility>
#include <variant>

#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/scene/frame_loop.h"
#include "platform/storage/data_folder.h"

namespace platform {
namespace {

using Value = std::variant<int, float, std::string>;

template <typename T, int (*release)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* handle) { release(handle); })>;
using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

Owned<sqlite3, sqlite3_close> database;
std::map<std::string, Value, std::less<>> values;
std::set<std::string> changed;
bool saveFailed = false;

bool Execute(const char* sql) { return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr);
    return Statement{statement};
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

Value ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        default: return TextAt(row, column);
    }
}

void Bind(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, float value) { sqlite3_bind_double(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

/// SQLITE_OK, or what went wrong.
int Load(const std::filesystem::path& file) {
    constexpr int kWaitForOtherCopyMs = 2000;
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    database.reset(opened);
    values.clear();
    if (status != SQLITE_OK) return status;
    sqlite3_busy_timeout(opened, kWaitForOtherCopyMs);
    if (!Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID")) {
        return sqlite3_errcode(opened);
    }
    const Statement rows = Prepare("SELECT key, value FROM preferences");
    if (!rows) return sqlite3_errcode(opened);
    int step = 0;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
    return step == SQLITE_DONE ? SQLITE_OK : step;
}

bool Store(const std::string& key) {
    const auto found = values.find(key);
    const Statement statement = Prepare(found == values.end() ? "DELETE FROM preferences WHERE key = ?"
                                                              : "REPLACE INTO preferences VALUES (?, ?)");
    if (!statement) return false;
    Bind(statement.get(), 1, key);
    if (found != values.end()) std::visit([&](const auto& value) { Bind(statement.get(), 2, value); }, found->second);
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

template <typename T>
T Get(std::string_view key, T fallback) {
    const auto found = values.find(key);
    const T* const value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, const Value& value) {
    const auto [entry, added] = values.try_emplace(std::string{key}, value);
    if (!added && entry->second == value) return;
    entry->second = value;
    changed.emplace(key);
}

}  // namespace

void Preferences::Open(const std::filesystem::path& file) {
    Close();
    int status = Load(file);
    if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_ERROR) {
        database.reset();
        engine::Log::Warning("The preferences were damaged. They are kept as {}, and the game starts afresh.",
                             SetAside(file).string());
        status = Load(file);
    }
    if (status != SQLITE_OK) {
        database.reset();
        throw std::runtime_error{fmt::format("cannot use {}: {}", file.string(), sqlite3_errstr(status))};
    }
    engine::FrameLoop::Add(engine::Stage::EndOfFrame, Save);
    engine::FrameLoop::Add(engine::Stage::Shutdown, Close);
}

void Preferences::Close() {
    Save();
    database.reset();
    values.clear();
    changed.clear();
}

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string{fallback});
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string{value}); }

bool Preferences::Has(std::string_view key) { return values.contains(key); }

void Preferences::Remove(std::string_view key) {
    if (values.erase(std::string{key}) > 0) changed.emplace(key);
}

void Preferences::RemoveAll() {
    for (const auto& [key, value] : values) changed.insert(key);
    values.clear();
}

void Preferences::Save() {
    if (changed.empty() || !database) return;
    if (Execute("BEGIN IMMEDIATE") && std::ranges::all_of(changed, Store) && Execute("COMMIT")) {
        changed.clear();
        saveFailed = false;
        return;
    }
    if (!std::exchange(saveFailed, true)) {
        engine::Log::Error("Cannot save the preferences: {}", sqlite3_errmsg(database.get()));
    }
    Execute("ROLLBACK");
}

}  // namespace platform
