#include "platform/realtime/relay/event_cache.h"

#include <algorithm>

namespace platform {

void EventCache::Add(Entry entry) {
    ++_counts[{entry.code, entry.sender}];
    _bytes += entry.notice.size();
    _entries.push_back(std::move(entry));

    while (_entries.size() > _limits.cachedEvents || _bytes > _limits.cachedBytes) {
        const Kind commonest =
            std::ranges::max_element(_counts, {}, [](const auto& kind) { return kind.second; })->first;
        Erase(std::ranges::find(_entries, commonest, [](const Entry& old) { return Kind(old.code, old.sender); }));
    }
}

void EventCache::ForgetSender(int sender) {
    for (auto entry = _entries.begin(); entry != _entries.end();) {
        entry = entry->sender == sender ? Erase(entry) : std::next(entry);
    }
}

bool EventCache::ForgetObject(int viewId) {
    const auto entry = std::ranges::find(_entries, viewId, &Entry::viewId);
    if (entry == _entries.end()) return false;
    Erase(entry);
    return true;
}

std::list<EventCache::Entry>::iterator EventCache::Erase(std::list<Entry>::iterator entry) {
    const Kind kind(entry->code, entry->sender);
    if (--_counts[kind] == 0) _counts.erase(kind);
    _bytes -= entry->notice.size();
    return _entries.erase(entry);
}

}  // namespace platform
