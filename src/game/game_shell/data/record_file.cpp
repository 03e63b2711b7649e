#include "game/game_shell/data/record_file.h"

#include <map>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include <fmt/ranges.h>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/game_shell/data/json_helper.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

namespace game {

using engine::Log;
using Json = nlohmann::ordered_json;
using platform::DataFolder;
using platform::Preferences;

namespace {

/// Before a record's name: its text, stored with a payment and not yet in its file.
constexpr std::string_view kPendingPrefix = "PendingRecord";

bool StaysInDataFolder(const std::string& name) {
    return std::ranges::all_of(engine::Split(name, '/'),
                               [](const std::string& part) { return DataFolder::File(part).has_value(); });
}

const Json& Require(const Json& value, Json::value_t type) {
    if (value.type() != type) throw std::runtime_error{fmt::format("it has {} in the wrong place", value.type_name())};
    return value;
}

constexpr int kDeepest = 16;
/// Far longer than any name or text of a record.
constexpr size_t kLongestText = 64 * 1024;
/// Far more entries than a list holds for a player who has every car, skin and upgrade.
constexpr size_t kMostEntries = 4096;
/// Where the entries of a list lie: in its one array, in the record.
constexpr int kEntryDepth = 2;

bool IsOutOfAllProportion(const Json& value) { return value.is_number() && std::abs(value.get<double>()) > INT32_MAX; }

/// Brings a parsed record within bounds, and says how, in words: what lies deeper than kDeepest is left out, a number
/// out of all proportion is taken as the nearest that a record can hold, a text longer than kLongestText is emptied,
/// and a list keeps its first `mostEntries`.
/// It walks the record once, where a parser's callback would scan a list again at each entry's end.
std::vector<std::string> Bound(Json& record, size_t mostEntries) {
    std::vector<std::string> changes;
    bool droppedDeep = false;
    const auto walk = [&](const auto& self, Json& value, int depth) -> void {
        if (value.is_string() && value.get_ref<const std::string&>().size() > kLongestText) {
            changes.push_back(
                fmt::format("a text of {} bytes is left out", value.get_ref<const std::string&>().size()));
            value = "";
        }
        if (IsOutOfAllProportion(value)) {
            const Json nearest = value.get<double>() < 0 ? INT32_MIN : INT32_MAX;
            changes.push_back(fmt::format("{} is taken as {}", value.dump(), nearest.dump()));
            value = nearest;
        }
        if (!value.is_structured()) return;
        if (depth == kDeepest) {
            droppedDeep = droppedDeep || !value.empty();
            value = Json(value.type());
            return;
        }
        if (value.is_array() && depth == kEntryDepth - 1 && value.size() > mostEntries) {
            changes.push_back(
                fmt::format("the {} entries past the first {} are left out", value.size() - mostEntries, mostEntries));
            value.erase(value.begin() + static_cast<std::ptrdiff_t>(mostEntries), value.end());
        }
        for (Json& child : value) self(self, child, depth + 1);
    };
    walk(walk, record, 0);
    if (droppedDeep) changes.push_back(fmt::format("what was nested deeper than {} is left out", kDeepest));
    return changes;
}

/// Parses as Parse does, but drops what is too deep or too many, and brings numbers out of all proportion to the
/// nearest that a record can hold, each as a mend.
Json ParseLeniently(std::string_view text) {
    Json parsed = Json::parse(text);
    for (std::string& change : Bound(parsed, kMostEntries)) RecordFile::Mend(std::move(change));
    return Require(parsed, Json::value_t::object);
}

enum class Stored { Absent, Read, Unreadable };

/// What is stored at `path`. Anything but a file that reads (a folder, a named pipe, a link that leads nowhere or in
/// a circle) is unreadable, and `why` says so; a pipe is never opened, since that would wait for a writer.
Stored ReadStored(const std::filesystem::path& path, std::optional<std::string>& text, std::string& why) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found && !fs::is_symlink(path, error)) return Stored::Absent;
    if (status.type() == fs::file_type::regular) text = engine::ReadFile(path);
    if (text) return Stored::Read;
    why = status.type() == fs::file_type::regular ? "it cannot be read"
          : error                                 ? fmt::format("it cannot be reached: {}", error.message())
                                                  : "it is no file";
    return Stored::Unreadable;
}

}  // namespace

/// What this run has done to the records, and the mends of the read that stands.
struct RecordFile::Run {
    std::vector<std::string>* mends = nullptr;
    /// By record, the hash of the damaged text last logged: until the caller writes what was read, the same text is
    /// read again and again.
    std::map<std::string, size_t, std::less<>> logged;
    /// Records whose copies were checked, and the lists told to the player.
    std::set<std::string, std::less<>> copied, restored, mended, lost, undone;
};

RecordFile::Run& RecordFile::ThisRun() {
    static Run run;
    return run;
}

namespace {

struct Attempt {
    RecordFile::Found found = RecordFile::Found::None;
    std::vector<std::string> mends;
    std::string error;
};

}  // namespace

void RecordFile::Mend(std::string what) {
    if (std::vector<std::string>* const mends = ThisRun().mends) {
        mends->push_back(std::move(what));
    } else {
        Log::Warning("A record was mended: {}", what);
    }
}

void RecordFile::EachEntry(const Json& entries, std::string_view what, const Reader& read) {
    size_t index = 0;
    for (const Json& entry : Require(entries, Json::value_t::array)) {
        try {
            read(entry);
        } catch (const std::exception& error) {
            Mend(fmt::format("{} {} is left out, since {}", what, index + 1, error.what()));
        }
        ++index;
    }
}

RecordFile::Told RecordFile::ToldThisRun() {
    const Run& run = ThisRun();
    return {{run.restored.begin(), run.restored.end()},
            {run.mended.begin(), run.mended.end()},
            {run.lost.begin(), run.lost.end()}};
}

std::vector<std::string> RecordFile::TakeUndone() {
    const std::set<std::string, std::less<>> undone = std::exchange(ThisRun().undone, {});
    return {undone.begin(), undone.end()};
}

std::vector<std::string> RecordFile::MendedThisRun() {
    const Run& run = ThisRun();
    std::set<std::string, std::less<>> names = run.restored;
    names.insert(run.mended.begin(), run.mended.end());
    names.insert(run.lost.begin(), run.lost.end());
    return {names.begin(), names.end()};
}

Json RecordFile::Parse(std::string_view text) {
    Json parsed = Json::parse(text);
    if (!Bound(parsed, SIZE_MAX).empty()) throw std::runtime_error{"it is out of all proportion"};
    return Require(parsed, Json::value_t::object);
}

RecordFile::RecordFile(std::string name) : _name(std::move(name)) {
    if (StaysInDataFolder(_name)) {
        _file = DataFolder::Path() / (_name + ".json");
    } else {
        Log::Error("\"{}\" cannot be the name of a record", _name);
    }
}

bool RecordFile::Write(const std::function<void(Json&)>& fill) const {
    Json record;
    fill(record);
    if (!Store(record.dump(JsonHelper::kPrettyIndent, ' ', false, Json::error_handler_t::replace))) return false;
    Log::Info("Data writed to path {}", _file->string());
    return true;
}

std::string RecordFile::PendingKey() const { return std::string{kPendingPrefix} + _name; }

void RecordFile::WritePending() {
    for (const std::string& key : Preferences::KeysStartingWith(kPendingPrefix)) {
        const RecordFile record{key.substr(kPendingPrefix.size())};
        const std::optional<std::string> text = record.PendingText([](const std::string& pending) {
            try {
                Parse(pending);
                return true;
            } catch (const std::exception&) {
                return false;
            }
        });
        // The copy is left as it was until the record reads whole, so that a pending record that holds no such
        // record cannot stand in both.
        if (text && record._file && platform::WriteFileAtomically(*record._file, *text)) {
            Preferences::Remove(key);
            Preferences::CopyWithTheNextSave();
        }
    }
}

std::optional<std::string> RecordFile::PendingText(const std::function<bool(const std::string&)>& reads) const {
    const std::string stored = Preferences::GetString(PendingKey());
    if (reads(stored)) return stored;
    // The copy of the preferences, when it was taken after the payment, holds the record whole.
    if (const std::optional<std::string> copied = Preferences::CopiedString(PendingKey()); copied && reads(*copied)) {
        Log::Warning("The record {} that a purchase stored is damaged, and came back from the copy of the preferences",
                     _name);
        Preferences::SetString(PendingKey(), *copied);
        return copied;
    }
    // Its payment was stored with it, and is undone with it: the file stands as it was before the purchase.
    Log::Warning("The record {} that a purchase stored is damaged, and the purchase is undone", _name);
    Preferences::Remove(PendingKey());
    ThisRun().undone.insert(_name);
    return std::nullopt;
}

void RecordFile::KeepAll() {
    namespace fs = std::filesystem;
    std::error_code error;
    for (auto file = fs::recursive_directory_iterator{DataFolder::Path(), error};
         !error && file != fs::recursive_directory_iterator{}; file.increment(error)) {
        fs::path name = fs::relative(file->path(), DataFolder::Path());
        if (name.extension() == ".copy") name.replace_extension();
        if (name.extension() != ".json") continue;
        Preferences::SetInt(RecordFile{name.replace_extension().generic_string()}.FlagKey(), 1);
    }
}

bool RecordFile::Publish(const std::string& text) const {
    if (!platform::WriteFileAtomically(*_file, text)) return false;
    platform::WriteFileAtomically(CopyPath(), text);
    ThisRun().copied.insert(_name);
    return true;
}

bool RecordFile::Store(const std::string& text) const {
    if (!_file) return false;
    if (Preferences::Transaction* const payment = Preferences::Transaction::Current()) {
        std::optional<platform::FileDraft> draft = platform::FileDraft::Write(*_file, text);
        if (!draft) return false;
        Preferences::SetString(PendingKey(), text);
        Preferences::SetInt(FlagKey(), 1);
        if (!payment->Commit()) return false;
        // From here the goods are the player's, whatever becomes of the draft.
        if (draft->Publish()) {
            platform::WriteFileAtomically(CopyPath(), text);
            ThisRun().copied.insert(_name);
            Preferences::Remove(PendingKey());
        }
        // The copy that the payment took holds the text too, until it is taken again without it.
        Preferences::CopyWithTheNextSave();
        return true;
    }
    if (!Publish(text)) return false;
    Preferences::Remove(PendingKey());
    Preferences::SetInt(FlagKey(), 1);
    Preferences::CopyWithTheNextSave();
    return true;
}

void RecordFile::CheckIfDataCleaned() const {
    if (Preferences::GetInt(FlagKey()) == 1) return;
    Delete();
    Preferences::Remove(PendingKey());
}

void RecordFile::Replace(const std::string& text, const std::string& why) const {
    std::error_code ignored;
    const bool there = std::filesystem::exists(*_file, ignored) || std::filesystem::is_symlink(*_file, ignored);
    const std::string aside =
        there ? fmt::format(", and the damaged file is kept as {}", platform::KeepAside(*_file).string()) : "";
    platform::WriteFileAtomically(*_file, text);
    Log::Warning("The record {} was damaged ({}). It came back from its copy{}", _name, why, aside);
}

RecordFile::Found RecordFile::Read(const Reader& read, Kind kind) const { return Read(nullptr, read, kind); }

RecordFile::Found RecordFile::Read(const std::function<void()>& begin, const Reader& read, Kind kind) const {
    CheckIfDataCleaned();
    if (!_file) return Found::None;
    Run& run = ThisRun();
    const auto attempt = [&](std::string_view text) {
        Attempt tried;
        std::vector<std::string>* const outer = std::exchange(run.mends, &tried.mends);
        try {
            if (begin) begin();
            read(kind == Kind::List ? ParseLeniently(text) : Parse(text));
            tried.found = tried.mends.empty() ? Found::Whole : Found::Mended;
        } catch (const std::exception& error) {
            tried.error = error.what();
        }
        run.mends = outer;
        return tried;
    };
    // Only a record that reads as the one it stands for is taken.
    if (Preferences::Has(PendingKey()) &&
        PendingText([&](const std::string& pending) { return attempt(pending).found == Found::Whole; })) {
        return Found::Whole;
    }
    std::optional<std::string> text;
    std::string why;
    if (ReadStored(*_file, text, why) == Stored::Absent) {
        // Gone while its flag stands: it comes back from its copy, if there is one.
        std::error_code ignored;
        if (!std::filesystem::exists(CopyPath(), ignored)) return Found::None;
        why = "it is gone";
    }
    Attempt first = text ? attempt(*text) : Attempt{.error = why};
    if (first.found == Found::Whole) {
        KeepCopyOf(*text);
        return Found::Whole;
    }
    std::optional<std::string> copied;
    std::string ignored;
    if (ReadStored(CopyPath(), copied, ignored) == Stored::Read && attempt(*copied).found == Found::Whole) {
        Replace(*copied, first.found == Found::None ? first.error : fmt::format("{}", fmt::join(first.mends, "; ")));
        if (kind == Kind::List) run.restored.insert(_name);
        run.copied.insert(_name);
        return Found::Whole;
    }
    if (first.found == Found::None) {
        if (!text && why == "it is gone") return Found::None;
        Log::Warning("The record {} was damaged, and is kept as {}: {}", _name, platform::SetAside(*_file).string(),
                     first.error);
        // A list holds the player's goods, and its loss is told as a mend is.
        if (kind == Kind::List) run.lost.insert(_name);
        return Found::None;
    }
    const size_t damaged = std::hash<std::string>{}(*text);
    if (size_t& last = run.logged[_name]; last != damaged) {
        last = damaged;
        // The file as it was goes aside, and a copy stays in its place until the caller writes what was read.
        Log::Warning("The record {} was damaged in part, and is kept as {}. What reads goes on: {}", _name,
                     platform::KeepAside(*_file).string(), fmt::join(first.mends, "; "));
        if (kind == Kind::List) run.mended.insert(_name);
    }
    return Found::Mended;
}

void RecordFile::KeepCopyOf(const std::string& text) const {
    if (!ThisRun().copied.insert(_name).second) return;
    std::optional<std::string> copied;
    std::string ignored;
    if (ReadStored(CopyPath(), copied, ignored) != Stored::Read || copied != text)
        platform::WriteFileAtomically(CopyPath(), text);
}

RecordFile::Found RecordFile::ReadList(const std::function<void()>& begin, const Reader& readItem) const {
    return Read(
        begin,
        [&](const Json& record) {
            EachEntry(record.at(JsonHelper::kItems), "entry",
                      [&](const Json& item) { readItem(Require(item, Json::value_t::object)); });
        },
        Kind::List);
}

void RecordFile::Delete() const {
    std::error_code ignored;
    if (!_file) return;
    std::filesystem::remove(*_file, ignored);
    std::filesystem::remove(CopyPath(), ignored);
}

void RecordFile::CreateFolder() const {
    std::error_code reportedByTheFirstWrite;
    if (_file) std::filesystem::create_directories(DataFolder::Path() / _name, reportedByTheFirstWrite);
}

}  // namespace game
