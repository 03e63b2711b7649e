#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"

namespace platform {

/// Values that can be changed without a new version of the game: one JSON object, from the file or the web address in
/// the setting `remote.source`. The last one that was fetched is kept for runs in which the source does not answer.
class RemoteValues {
public:
    /// New values have been fetched.
    static inline engine::Event<> OnUpdated;

    /// Does nothing while a fetch is under way. It takes at least until the next frame.
    static void Fetch();
    static bool IsFetching();

    /// A text as it is, and any other value as JSON.
    static std::optional<std::string> Find(const std::string& key);
};

}  // namespace platform
