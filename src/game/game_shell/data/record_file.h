#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

/// One JSON record in the data folder, whatever its type. Each has a flag in the preferences, without which its file
/// counts as stale: wiping the preferences resets the records with them.
///
/// A record written while a transaction of the preferences stands (a purchase) joins it: its text is stored in the
/// preferences with the rest, at once, and only then in its file. Until the file has it, for a kill or a full disk,
/// the record is read from the preferences, and the next start writes it out.
///
/// Beside each file stands its last good copy, "<name>.json.copy", written after the file (whole as a draft, synced,
/// renamed into place). A record that is damaged in any part, or gone while its flag says it was written, comes back
/// from the copy when the copy reads whole; the damaged file is kept beside it.
class RecordFile {
public:
    using Reader = std::function<void(const nlohmann::ordered_json&)>;

    /// Throws for text that is no JSON object, or holds more depth or larger numbers than any record can.
    static nlohmann::ordered_json Parse(std::string_view text);

    /// How a read went.
    enum class Found { None, Whole, Mended };

    /// For the readers of a list's entries: a value that was brought into range, or a part of an entry left out.
    /// It is logged with the record's name, and the read counts as mended. Outside a read, it is logged alone.
    static void Mend(std::string what);
    /// Reads each entry of `entries` (an array) with `read`, and leaves out, as a mend, each that `read` throws on.
    static void EachEntry(const nlohmann::ordered_json& entries, std::string_view what, const Reader& read);

    /// What this run found of the lists of goods, by record name, once each.
    struct Told {
        std::vector<std::string> restored;  ///< Damaged, and back from their copies whole.
        std::vector<std::string> mended;    ///< Damaged in part, without a copy: what reads goes on.
        std::vector<std::string> lost;      ///< Damaged whole, without a copy: set aside.
    };
    static Told ToldThisRun();
    /// The records that a purchase stored, which a kill kept from their files and which were damaged since: each such
    /// purchase is undone, and is to be paid back. Each is given once.
    static std::vector<std::string> TakeUndone();
    /// The names of the records that were mended, restored or set aside in this run, once each.
    static std::vector<std::string> MendedThisRun();

    /// The name may have a folder part. One that would lead out of the data folder is logged and does nothing.
    explicit RecordFile(std::string name);

    /// At start: writes out the records that a purchase stored and their files did not get.
    static void WritePending();
    /// At start, after the preferences were found damaged: every record in the data folder is taken as valid again,
    /// since it was the preferences that were lost, not the player's wish to begin afresh.
    static void KeepAll();

    /// These replace the file whole, or else log why not and answer false.
    bool Write(const std::function<void(nlohmann::ordered_json&)>& fill) const;
    /// The text of a list, as `JsonHelper` writes it.
    bool WriteList(const std::string& text) const { return Store(text); }

    /// False when there is no such record. A file that does not parse, or that `read` throws on, comes back from its
    /// copy, or else is set aside and logged, and counts as none. `read` may be called again, for the copy.
    bool Read(const Reader& read) const { return Read(read, Kind::Single) != Found::None; }
    /// Reads a list entry by entry: an entry that `readItem` throws on is left out, and parts too deep or numbers too
    /// large to be read are dropped, each as a mend. A list that needed any comes back from its copy, when that reads
    /// whole; otherwise the file as it was is kept beside it, for its caller to write the list again with what was
    /// read. `begin` comes before each reading of a list, of the file or of its copy.
    Found ReadList(const std::function<void()>& begin, const Reader& readItem) const;

    /// Deletes the file and its copy.
    void Delete() const;
    /// Makes the folder of this name.
    void CreateFolder() const;

private:
    enum class Kind { Single, List };
    struct Run;
    static Run& ThisRun();

    Found Read(const Reader& read, Kind kind) const;
    Found Read(const std::function<void()>& begin, const Reader& read, Kind kind) const;
    /// Once a run, after a whole read: a copy that is missing, damaged or behind the file is written again.
    void KeepCopyOf(const std::string& text) const;
    bool Store(const std::string& text) const;
    /// Puts the text in the file and in its copy; false when the file could not take it.
    bool Publish(const std::string& text) const;
    /// A damaged file gives way to the copy's text, and is kept beside it.
    void Replace(const std::string& text, const std::string& why) const;
    /// A record goes with its flag, so that clearing the preferences clears everything.
    void CheckIfDataCleaned() const;
    std::string FlagKey() const { return "JSONData" + _name; }
    std::string PendingKey() const;
    /// The text that a purchase stored for this record, when it `reads`, or else the one that the copy of the
    /// preferences holds. When neither does, the purchase is undone: the pending text goes, and the run counts it.
    std::optional<std::string> PendingText(const std::function<bool(const std::string&)>& reads) const;
    std::filesystem::path CopyPath() const { return _file->string() + ".copy"; }

    std::string _name;
    std::optional<std::filesystem::path> _file;
};

}  // namespace game
