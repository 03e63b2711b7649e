#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/core/ref.h"

namespace engine {

/// Something to call that knows whose it is. Two handlers are equal when they call the same function on the same
/// object; a lambda equals nothing. One whose object is a Tracked goes empty when that object is destroyed.
template <typename... Args>
class Handler {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}

    /// A free or static function, or a lambda that belongs to nobody.
    template <std::invocable<Args...> Function>
        requires(!std::same_as<Function, Handler>)
    Handler(Function function) : _call(function) {
        if constexpr (std::is_pointer_v<Function>) Identify(function);
    }

    /// A member function of `owner`, or a lambda that ends with `owner`. It may leave out all the arguments.
    template <typename Owner, typename Function>
    Handler(Owner* owner, Function function) : _owner(owner) {
        if constexpr (std::derived_from<Owner, Tracked>) _life = owner->Id();
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Identify(function);
            _call = Adapt(std::bind_front(function, owner));
        } else {
            _call = Adapt(std::move(function));
        }
    }

    /// The same handler, lasting only as long as `life` does.
    Handler EndingWith(LifeId life) && {
        _life = life;
        return std::move(*this);
    }

    explicit operator bool() const { return _call && (_life == LifeId{} || _life.IsAlive()); }
    /// Does nothing when empty.
    void operator()(Args... args) const {
        if (*this) _call(std::forward<Args>(args)...);
    }
    bool BelongsTo(const void* owner) const { return _owner == owner; }

    friend bool operator==(const Handler& a, const Handler& b) {
        return a._function != Identity{} && a._function == b._function && a._owner == b._owner;
    }

private:
    using Identity = std::array<uintptr_t, 2>;

    template <typename Pointer>
    void Identify(Pointer function) {
        static_assert(sizeof function <= sizeof(Identity));
        std::memcpy(_function.data(), &function, sizeof function);
    }

    template <typename Function>
    static auto Adapt(Function function) {
        if constexpr (std::invocable<Function&, Args...>) {
            return function;
        } else {
            return [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    std::function<void(Args...)> _call;
    const void* _owner = nullptr;
    Identity _function{};
    LifeId _life;
};

}  // namespace engine
