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
    /// In the garage, where the cars are known: goods of a car that this game has no sheet for (one of a later
    /// version) stay in the records as they are, and the player is told of them once in a run, with the notices of
    /// the start.
    static void TellOfUnknownCars();
};

}  // namespace game
