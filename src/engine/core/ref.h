#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>

namespace engine {

/// Names one life of one object: a slot in the table of the living, and which of that slot's tenants is meant.
struct LifeId {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && _generations[index] == generation; }

    friend constexpr bool operator==(LifeId, LifeId) = default;

private:
    friend class Tracked;
    static inline uint32_t* _generations = nullptr;
};

/// Base of everything that a Ref can point to, and whose event handlers end with it. Main thread only.
class Tracked {
public:
    Tracked() : _id(Acquire()) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { EndLife(); }

    LifeId Id() const { return _id; }

protected:
    /// Empties every Ref to this object now, although its memory may stay a little longer.
    void EndLife();

private:
    static LifeId Acquire();

    LifeId _id;
};

/// Thrown by going through an empty Ref.
class EmptyReference : public std::logic_error {
public:
    EmptyReference() : std::logic_error("an empty reference was used") {}
    [[noreturn]] static void Throw();
    /// Whether a debugger is attached to the process now.
    static bool IsDebuggerAttached();
};

/// A reference that does not own its target, and reads as empty once the target is destroyed.
/// T is a Tracked, or an interface of one.
template <typename T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <typename U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _id(IdOf(target)) {}

    template <typename U>
        requires std::is_polymorphic_v<U> && std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <typename U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other.Get()), _id(other.Id()) {}

    /// Null when empty.
    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _id.IsAlive(); }
    [[gnu::always_inline]] T& operator*() const { return *operator->(); }
    /// Inlined even unoptimised: the debug build stops inside the caller, whose line is the next frame up.
    [[gnu::always_inline]] T* operator->() const {
        if (!_id.IsAlive()) [[unlikely]] {
#ifndef NDEBUG
            if (EmptyReference::IsDebuggerAttached()) __builtin_debugtrap();  // Before the throw unwinds the caller.
#endif
            EmptyReference::Throw();
        }
        return _target;
    }

    /// Empty when the target is no U.
    template <typename U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    LifeId Id() const { return _id; }

    /// All empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    template <typename U>
    friend bool operator==(const Ref& a, const U* b) {
        return a.Get() == b;
    }

private:
    template <typename U>
    static LifeId IdOf(U* target) {
        const Tracked* tracked = dynamic_cast<const Tracked*>(target);
        return tracked ? tracked->Id() : LifeId{};
    }

    T* _target = nullptr;
    LifeId _id;
};

template <typename T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

}  // namespace engine
