#pragma once

#include "engine/core/event.h"
#include "game/framework/core/exceptions.h"

namespace game {

/// An event that no handler can break: one that throws is logged and removed, and the others still run.
template <typename... Args>
class SafeEvent : private engine::Event<Args...> {
    using Base = engine::Event<Args...>;

public:
    using Base::Add, Base::Remove, Base::RemoveAll, Base::Clear, Base::Contains, Base::Count;
    using typename Base::HandlerType;

    explicit operator bool() const { return Count() > 0; }

    void Invoke(Args... args) const {
        this->ForEach([&](const auto& entry) {
            if (!Utils::Try("SafeEvent", [&] { entry->handler(args...); })) entry->removed = true;
        });
    }

    /// Calls each handler for the last time. Those that are added meanwhile stay for the next raise.
    void InvokeAndClear(Args... args) {
        const std::vector<HandlerType> handlers = GetInvocationList();
        Clear();
        for (const HandlerType& handler : handlers) Utils::Try("SafeEvent", [&] { handler(args...); });
    }

    std::vector<HandlerType> CopyToList() const { return GetInvocationList(); }
    std::vector<HandlerType> GetInvocationList() const {
        std::vector<HandlerType> handlers;
        this->ForEach([&](const auto& entry) { handlers.push_back(entry->handler); });
        return handlers;
    }
};

}  // namespace game
