#pragma once

#include <list>
#include <map>
#include <utility>

#include "platform/realtime/relay/relay_limits.h"
#include "platform/realtime/wire/messages.h"

namespace platform {

/// What a room replays to players who join later, oldest first.
///
/// When it is full it forgets an event of the sender who holds most of it, so that nobody's events push out another
/// player's: of that sender's events, the oldest of its most frequent code. Health and score updates thus make room
/// for each other, while an announcement that is sent once stays, whatever others send.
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
    /// What one sender holds.
    struct Share {
        std::size_t entries = 0;
        std::size_t bytes = 0;
        std::map<int, int> codes;  ///< How many entries of each code.
    };

    bool IsOverfull() const { return _entries.size() > _limits.cachedEvents || _bytes > _limits.cachedBytes; }
    /// The sender who holds most of what is over the limit.
    int GreediestSender() const;
    void Count(const Entry& entry, bool adding);
    std::list<Entry>::iterator Erase(std::list<Entry>::iterator entry);

    const RelayLimits& _limits;
    std::list<Entry> _entries;
    std::map<int, Share> _shares;  ///< By sender.
    std::size_t _bytes = 0;
};

}  // namespace platform
