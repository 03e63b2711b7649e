#include "game/game_shell/data/record_file.h"

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

namespace game {

using engine::Log;
using Json = nlohmann::ordered_json;
using platform::DataFolder;
using platform::Preferences;

namespace {

constexpr const char* kListMember = "Items";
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

}  // namespace

Json RecordFile::Parse(std::string_view text) {
    constexpr int kDeepest = 16;
    const auto isModest = [](int depth, Json::parse_event_t, const Json& value) {
        if (depth <= kDeepest && !(value.is_number() && std::abs(value.get<double>()) > INT32_MAX)) return true;
        throw std::runtime_error{"it is out of all proportion"};
    };
    return Require(Json::parse(text, isModest), Json::value_t::object);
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
    if (!Store(record)) return false;
    Log::Info("Data writed to path {}", _file->string());
    return true;
}

bool RecordFile::WriteList(size_t count, const std::function<void(Json&, size_t)>& fillItem) const {
    Json items = Json::array();
    for (size_t i = 0; i < count; ++i) fillItem(items[i], i);
    return Store(Json::object({{kListMember, std::move(items)}}));
}

std::string RecordFile::PendingKey() const { return std::string{kPendingPrefix} + _name; }

void RecordFile::WritePending() {
    for (const std::string& key : Preferences::KeysStartingWith(kPendingPrefix)) {
        const RecordFile record{key.substr(kPendingPrefix.size())};
        if (record._file && platform::WriteFileAtomically(*record._file, Preferences::GetString(key))) {
            Preferences::Remove(key);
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

bool RecordFile::Store(const Json& record) const {
    constexpr int kIndent = 4;
    if (!_file) return false;
    const std::string text = record.dump(kIndent, ' ', false, Json::error_handler_t::replace);
    if (Preferences::Transaction* const payment = Preferences::Transaction::Current()) {
        std::optional<platform::FileDraft> draft = platform::FileDraft::Write(*_file, text);
        if (!draft) return false;
        Preferences::SetString(PendingKey(), text);
        Preferences::SetInt(FlagKey(), 1);
        if (!payment->Commit()) return false;
        // From here the goods are the player's, whatever becomes of the draft.
        if (draft->Publish()) Preferences::Remove(PendingKey());
        return true;
    }
    if (!platform::WriteFileAtomically(*_file, text)) return false;
    Preferences::Remove(PendingKey());
    Preferences::SetInt(FlagKey(), 1);
    return true;
}

void RecordFile::CheckIfDataCleaned() const {
    if (Preferences::GetInt(FlagKey()) == 1) return;
    Delete();
    Preferences::Remove(PendingKey());
}

bool RecordFile::Read(const Reader& read) const {
    CheckIfDataCleaned();
    if (!_file) return false;
    const bool pending = Preferences::Has(PendingKey());
    const std::optional<std::string> text = pending ? Preferences::GetString(PendingKey()) : engine::ReadFile(*_file);
    if (!text) return false;
    try {
        read(Parse(*text));
        return true;
    } catch (const std::exception& error) {
        if (pending && platform::WriteFileAtomically(*_file, *text)) Preferences::Remove(PendingKey());
        Log::Warning("The record {} was damaged, and is kept as {}: {}", _name, platform::SetAside(*_file).string(),
                     error.what());
        return false;
    }
}

bool RecordFile::ReadList(const Reader& readItem) const {
    return Read([&](const Json& record) {
        for (const Json& item : Require(record.at(kListMember), Json::value_t::array)) {
            readItem(Require(item, Json::value_t::object));
        }
    });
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
