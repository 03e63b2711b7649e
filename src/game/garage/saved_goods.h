#pragma once

namespace game {

/// The player's goods as the start of a run finds them.
class SavedGoods {
public:
    /// Reads the records of the goods, so that a damaged one is mended at once, and has the player told, once, what a
    /// damaged save kept and what it could not.
    static void CheckAtStart();
};

}  // namespace game
