#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/game_shell/data/json_helper.h"
#include "game/game_shell/data/record_file.h"
#include "platform/storage/preferences.h"

namespace game {

/// Keeps records of type T, singly or in lists, as JSON files in the data folder. Beside T stand
/// `void to_json(nlohmann::ordered_json&, const T&)` and `void from_json(const nlohmann::ordered_json&, T&)`.
///
/// A write answers false, and leaves the old record, when the disk refuses it. A read answers nothing when there is no
/// record, or only a damaged one. A list is read entry by entry: what reads of a damaged one is kept, and written again
/// in its place (unless a purchase stands, which writes it), while the file as it was is kept beside it.
template <typename T>
class DataSaver {
public:
    using List = std::vector<T>;

    static bool WriteFile(const T& gameData, const std::string& fileName) {
        return RecordFile{fileName}.Write([&](nlohmann::ordered_json& record) { to_json(record, gameData); });
    }
    static bool WriteFile(const List& gameData, const std::string& fileName) {
        _list = gameData;
        return RecordFile{fileName}.WriteList(JsonHelper::ToJson(gameData, true));
    }
    static bool WriteFileAddToList(const T& gameData, const std::string& fileName) {
        List list = ReadFileList(fileName).value_or(List{});
        list.push_back(gameData);
        return WriteFile(list, fileName);
    }

    static std::optional<T> ReadFile(const std::string& fileName) {
        T gameData{};
        if (!RecordFile{fileName}.Read([&](const nlohmann::ordered_json& record) { from_json(record, gameData); }))
            return {};
        return gameData;
    }
    static std::optional<List> ReadFileList(const std::string& fileName) {
        List list;
        const RecordFile::Found found = RecordFile{fileName}.ReadList([&] { list.clear(); },
                                                                      [&](const nlohmann::ordered_json& item) {
                                                                          T entry{};
                                                                          from_json(item, entry);
                                                                          if (!JoinedWithAnEarlier(list, entry))
                                                                              list.push_back(std::move(entry));
                                                                      });
        if (found == RecordFile::Found::None) return {};
        if (found == RecordFile::Found::Mended && !platform::Preferences::Transaction::Current())
            WriteFile(list, fileName);
        return _list = list;
    }
    /// The file's list, or else the last list of T that this run read or wrote.
    static std::optional<List> GetList(const std::string& fileName) {
        ReadFileList(fileName);
        return _list;
    }

    static void ClearData(const std::string& fileName) { RecordFile{fileName}.Delete(); }
    static void CreateFolder(const std::string& fileName) { RecordFile{fileName}.CreateFolder(); }

private:
    /// A record type that has `bool Absorb(T& first, const T& later)` keeps one entry of each thing: a later one joins
    /// the first, as a mend.
    static bool JoinedWithAnEarlier(List& list, const T& entry) {
        if constexpr (requires(T& first) { Absorb(first, entry); }) {
            for (T& earlier : list) {
                if (Absorb(earlier, entry)) {
                    RecordFile::Mend("a second entry of the same thing is joined with the first");
                    return true;
                }
            }
        }
        return false;
    }

    static inline std::optional<List> _list;
};

}  // namespace game
