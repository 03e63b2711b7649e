#pragma once

#include <filesystem>

namespace game {

/// The player's goods as the start of a run finds them.
class SavedGoods {
public:
    /// Reads the records of the goods, so that a damaged one is mended at once, and has the player told, once, what a
    /// damaged save kept and what it could not.
    static void CheckAtStart();
    /// At start: opens the preferences in the data folder, brings back what a kill or a damaged file took from them
    /// and from the records, and checks the goods.
    static void OpenAtStart();
};

}  // namespace game
