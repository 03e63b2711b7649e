#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Numbers and texts by key that outlive the run. All that one frame changes is stored together, or not at all, at
/// the end of that frame. A key that holds another type than the one asked for gives the fallback; a number out of
/// the range asked for is clamped to it. Either is logged once.
///
/// Until it is opened it works in memory only.
class Preferences {
public:
    /// What the last Open found, and what it brought back.
    struct Recovery {
        bool damaged = false;
        /// Whether there was no file, and the copy stood in for it.
        bool missing = false;
        /// Whether the copy of the last save that moved money or goods was taken in.
        bool fromCopy = false;
        /// Entries that could still be read from the damaged file, without a copy.
        size_t readBack = 0;
        /// With a copy: the keys that the damaged file still gave and the copy did not, which did not come back.
        std::vector<std::string> notBack;
    };

    /// A damaged file (one that does not read, is empty, lacks its table, or is no file at all) is kept aside, with a
    /// warning, and a new one is put in its place with the copy that the last save of money or goods left beside it, or
    /// without one with every entry that could still be read from the damaged file. A missing file comes back from the
    /// copy. Each is made whole as a draft and renamed into place, so that a kill at any step leaves what the next
    /// Open recovers from. Throws when none can be made. A copy that is missing, damaged or behind is taken again.
    static void Open(const std::filesystem::path& file);
    /// Saves, closes and forgets.
    static void Close();
    /// Whether the last Open found the file damaged.
    static bool WasDamaged();
    static const Recovery& Recovered();

    /// The next save that succeeds, and every commit, also replaces the copy beside the file, for a time when the
    /// file is damaged. For changes that move money or goods.
    static void CopyWithTheNextSave();
    /// Whether the last copy could not be taken (a full disk): it is tried again with each save that stores
    /// something, and a damaged file would come back only as far as the copy before.
    static bool CopyIsBehind();
    /// True once for each time the copy fell behind, so that the player is told once.
    static bool CopyFailureToTell();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool Has(std::string_view key);
    /// Whether the key holds a whole number from `least` to `most`, in whatever form.
    static bool HoldsWholeNumber(std::string_view key, int least, int most);
    /// What the copy beside the file holds under the key, when that is such a number.
    static std::optional<int> CopiedWholeNumber(std::string_view key, int least, int most);
    /// What the copy beside the file holds under the key, when that is a text.
    static std::optional<std::string> CopiedString(std::string_view key);
    static std::vector<std::string> KeysStartingWith(std::string_view prefix);
    static void Remove(std::string_view key);
    static void RemoveAll();

    /// Stores the changes now. When that fails it is logged once, and they are tried again with each frame. False
    /// when that failed.
    static bool Save();

    /// Changes that must reach the disk together, or not at all: Commit stores all since it began at once. When that
    /// fails, or the transaction goes without a commit, they are undone in memory. One at a time.
    class Transaction {
    public:
        Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        bool Commit();
        /// The one that stands, if any.
        static Transaction* Current();

    private:
        struct Saved;
        std::unique_ptr<Saved> _before;
    };
};

}  // namespace platform
