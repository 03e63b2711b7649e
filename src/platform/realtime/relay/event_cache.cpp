/*
 * Keeps the entries in order of arrival, with running totals per sender that choose what to drop
 * when a limit is passed. Entries are counted on the way in by `Add` and on the way out by
 * `Erase`, so the totals always match the list.
 */
#include "platform/realtime/relay/event_cache.h"

#include <algorithm>

namespace platform {

void EventCache::Add(Entry entry) {
    // Must come before the move, which empties the entry.
    Count(entry, true);
    _entries.push_back(std::move(entry));

    while (IsOverfull()) {
        const int sender = GreediestSender();
        const auto& codes = _shares.at(sender).codes;
        const int commonest = std::ranges::max_element(codes, {}, [](const auto& code) { return code.second; })->first;
        // The search starts at the oldest entry. The one just added may itself be dropped.
        Erase(std::ranges::find_if(_entries,
                                   [&](const Entry& old) { return old.sender == sender && old.code == commonest; }));
    }
}

// Too many entries are judged by count, otherwise by bytes. On a tie the lowest sender number is
// chosen.
int EventCache::GreediestSender() const {
    const bool tooMany = _entries.size() > _limits.cachedEvents;
    return std::ranges::max_element(
               _shares, {}, [&](const auto& share) { return tooMany ? share.second.entries : share.second.bytes; })
        ->first;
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

void EventCache::Count(const Entry& entry, bool adding) {
    Share& share = _shares[entry.sender];
    const std::size_t size = entry.notice.size();
    if (adding) {
        ++share.entries;
        share.bytes += size;
        _bytes += size;
        ++share.codes[entry.code];
        return;
    }
    share.bytes -= size;
    _bytes -= size;
    // Emptied codes and shares are removed, so `GreediestSender` only meets senders with entries.
    if (--share.codes[entry.code] == 0) share.codes.erase(entry.code);
    if (--share.entries == 0) _shares.erase(entry.sender);
}

std::list<EventCache::Entry>::iterator EventCache::Erase(std::list<Entry>::iterator entry) {
    Count(*entry, false);
    return _entries.erase(entry);
}

}  // namespace platform
