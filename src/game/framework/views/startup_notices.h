#pragma once

#include <functional>
#include <string>

namespace game {

/// What the player must be told once about the start of a run, such as a damaged save or settings that were set
/// aside. It waits for the garage, which is the first screen where the player can read it.
class StartupNotices {
public:
    /// A text key, with its English words for a game without its text tables, and what it is about.
    static void Add(std::string textKey, std::string english, std::string details = "");
    /// The same, with details that are put in words (in the player's language) only when they are shown.
    static void Add(std::string textKey, std::string english, std::function<std::string()> details);
    /// Shows what was added, in one panel, and forgets it.
    static void ShowPending();
};

}  // namespace game
