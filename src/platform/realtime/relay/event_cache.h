#pragma once

#include <list>
#include <map>
#include <utility>

#include "platform/realtime/relay/relay_limits.h"
#include "platform/realtime/wire/messages.h"

namespace platform {

/// What a room replays to players who join later, oldest first.
///
/// When it is full it forgets the oldest event of its most frequent code, counted for each sender apart. Health and
/// score updates thus make room for each other, while an announcement that is sent once stays, whatever others send.
class EventCache {
public:
    /// Stands for an event code in entries about networked objects.
    static constexpr int kObjectCode = -1;

    struct Entry {
        int code = 0;
        int sender = 0;
        int viewId = 0;  ///< With `kObjectCode`.
        wire::Bytes notice;
    };

    explicit EventCache(const RelayLimits& limits) : _limits(limits) {}

    void Add(Entry entry);
    void ForgetSender(int sender);
    /// Whether there was anything to forget.
    bool ForgetObject(int viewId);

    const std::list<Entry>& Entries() const { return _entries; }

private:
    using Kind = std::pair<int, int>;  ///< Code and sender.

    std::list<Entry>::iterator Erase(std::list<Entry>::iterator entry);

    const RelayLimits& _limits;
    std::list<Entry> _entries;
    std::map<Kind, int> _counts;
    std::size_t _bytes = 0;
};

}  // namespace platform
