#include "game/game_shell/data/record_file.h"

#include <map>
#include <set>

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
/// Far more entries than a list holds for a player who has every car, skin and upgrade.
constexpr size_t kMostEntries = 4096;
/// Where the entries of a list lie: in its one array, in the record.
constexpr int kEntryDepth = 2;

bool IsOutOfAllProportion(const Json& value) { return value.is_number() && std::abs(value.get<double>()) > INT32_MAX; }

/// The mends of the read that stands.
std::vector<std::string>* mends = nullptr;
/// By record, the last text that was mended.
std::map<std::string, std::string, std::less<>> mendedTexts;
/// The lists of goods that did not read at all, and were set aside whole.
std::set<std::string, std::less<>> listsSetAside;

/// Brings a parsed record within bounds, and says how, in words: what lies deeper than kDeepest is left out, a number
/// out of all proportion is taken as the nearest that a record can hold, and a list keeps its first `mostEntries`.
/// It walks the record once, where a parser's callback would scan a list again at each entry's end.
std::vector<std::string> Bound(Json& record, size_t mostEntries) {
    std::vector<std::string> changes;
    bool droppedDeep = false;
    const auto walk = [&](const auto& self, Json& value, int depth) -> void {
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

}  // namespace

void RecordFile::Mend(std::string what) {
    if (mends) {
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

std::vector<std::string> RecordFile::MendedThisRun() {
    std::set<std::string, std::less<>> names = listsSetAside;
    for (const auto& [name, text] : mendedTexts) names.insert(name);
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
        if (record._file && platform::WriteFileAtomically(*record._file, Preferences::GetString(key))) {
            Preferences::Remove(key);
            Preferences::CopyWithTheNextSave();
        }
    }
}

void RecordFile::KeepAll() {
    namespace fs = std::filesystem;
    std::error_code error;
    for (auto file = fs::recursive_directory_iterator{DataFolder::Path(), error};
         !error && file != fs::recursive_directory_iterator{}; file.increment(error)) {
        if (!file->is_regular_file(error) || file->path().extension() != ".json") continue;
        const std::string name = fs::relative(file->path(), DataFolder::Path()).replace_extension().generic_string();
        Preferences::SetInt(RecordFile{name}.FlagKey(), 1);
    }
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
        if (draft->Publish()) Preferences::Remove(PendingKey());
        // The copy that the payment took holds the text too, until it is taken again without it.
        Preferences::CopyWithTheNextSave();
        return true;
    }
    if (!platform::WriteFileAtomically(*_file, text)) return false;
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

RecordFile::Found RecordFile::Read(const Reader& read, Json (*parse)(std::string_view)) const {
    CheckIfDataCleaned();
    if (!_file) return Found::None;
    const bool pending = Preferences::Has(PendingKey());
    const std::optional<std::string> text = pending ? Preferences::GetString(PendingKey()) : engine::ReadFile(*_file);
    if (!text) return Found::None;
    std::vector<std::string> mended;
    try {
        mends = &mended;
        read(parse(*text));
        mends = nullptr;
    } catch (const std::exception& error) {
        mends = nullptr;
        if (pending && platform::WriteFileAtomically(*_file, *text)) Preferences::Remove(PendingKey());
        Log::Warning("The record {} was damaged, and is kept as {}: {}", _name, platform::SetAside(*_file).string(),
                     error.what());
        // A list holds the player's goods, and its loss is told as a mend is.
        if (parse == ParseLeniently) listsSetAside.insert(_name);
        return Found::None;
    }
    if (mended.empty()) return Found::Whole;
    // Until it is written again, the same text is read again and again.
    if (std::string& last = mendedTexts[_name]; last != *text) {
        last = *text;
        if (pending && platform::WriteFileAtomically(*_file, *text)) Preferences::Remove(PendingKey());
        // The file as it was goes aside, and a copy stays in its place until the caller writes what was read.
        std::error_code ignored;
        const std::filesystem::path aside = platform::SetAside(*_file);
        std::filesystem::copy_file(aside, *_file, ignored);
        Log::Warning("The record {} was damaged in part, and is kept as {}. What reads goes on: {}", _name,
                     aside.string(), fmt::join(mended, "; "));
    }
    return Found::Mended;
}

RecordFile::Found RecordFile::ReadList(const Reader& readItem) const {
    return Read(
        [&](const Json& record) {
            EachEntry(record.at(JsonHelper::kItems), "entry",
                      [&](const Json& item) { readItem(Require(item, Json::value_t::object)); });
        },
        ParseLeniently);
}

void RecordFile::Delete() const {
    std::error_code ignored;
    if (_file) std::filesystem::remove(*_file, ignored);
}

void RecordFile::CreateFolder() const {
    std::error_code reportedByTheFirstWrite;
    if (_file) std::filesystem::create_directories(DataFolder::Path() / _name, reportedByTheFirstWrite);
}

}  // namespace game
