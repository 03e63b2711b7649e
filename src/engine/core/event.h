#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/handler.h"

namespace engine {

/// Calls its handlers in the order they were added; none is listed twice.
///
/// Anything may happen during a raise. A handler that is removed, or whose object is destroyed, is not called any
/// more; one that is added is first called by the next raise; the event itself may be destroyed. An exception ends
/// the raise and reaches the raiser.
template <typename... Args>
class Event {
public:
    using HandlerType = Handler<Args...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Add(HandlerType handler) {
        if (!handler || Contains(handler)) return;
        auto entries = std::make_shared<Entries>();
        ForEach([&](const EntryPtr& entry) { entries->push_back(entry); });
        entries->push_back(std::make_shared<Entry>(std::move(handler)));
        _entries = std::move(entries);
    }
    template <typename Owner, typename Function>
    void Add(Owner* owner, Function function) {
        Add(HandlerType{owner, std::move(function)});
    }

    void Remove(const HandlerType& handler) {
        ForEach([&](const EntryPtr& entry) { entry->removed = entry->handler == handler; });
    }
    template <typename Owner, typename Method>
    void Remove(Owner* owner, Method method) {
        Remove(HandlerType{owner, method});
    }
    /// Removes every handler of `owner`, lambdas included.
    void RemoveAll(const void* owner) {
        ForEach([&](const EntryPtr& entry) { entry->removed = entry->handler.BelongsTo(owner); });
    }
    void Clear() {
        ForEach([](const EntryPtr& entry) { entry->removed = true; });
    }

    void Raise(Args... args) const {
        ForEach([&](const EntryPtr& entry) { entry->handler(args...); });
    }

    /// Takes every handler out, for an event that each handler is to hear once.
    std::vector<HandlerType> TakeAll() {
        std::vector<HandlerType> taken;
        ForEach([&](const EntryPtr& entry) { taken.push_back(entry->handler); });
        _entries.reset();
        return taken;
    }
    bool Contains(const HandlerType& handler) const {
        bool found = false;
        ForEach([&](const EntryPtr& entry) { found |= entry->handler == handler; });
        return found;
    }
    int Count() const {
        int count = 0;
        ForEach([&](const EntryPtr&) { ++count; });
        return count;
    }

protected:
    struct Entry {
        HandlerType handler;
        bool removed = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    /// Visits the handlers that are listed now, each only if it still is when its turn comes.
    template <typename Visit>
    void ForEach(Visit visit) const {
        const std::shared_ptr<const Entries> entries = _entries;
        if (!entries) return;
        for (const EntryPtr& entry : *entries) {
            if (!entry->removed && entry->handler) visit(entry);
        }
    }

private:
    using Entries = std::vector<EntryPtr>;

    /// Replaced, never changed, so that a raise can hold on to the list it began with.
    std::shared_ptr<const Entries> _entries;
};

}  // namespace engine
