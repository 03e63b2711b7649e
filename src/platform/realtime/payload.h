#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace platform {

/// One value that can travel between players. Values do not nest.
using NetValue = std::variant<bool, int, float, std::string, engine::Vec2, engine::Vec3, engine::Quat>;

/// The values of an event, a remote call or a stream record, read by position: `Payload{viewId, health, false}`.
class Payload {
public:
    Payload() = default;
    Payload(std::initializer_list<NetValue> list) : values(list) {}

    /// Whether this holds exactly these types in this order, every number finite and of a size that a level can hold.
    template <class... Types>
    bool Is() const {
        std::size_t index = 0;
        return values.size() == sizeof...(Types) && (std::holds_alternative<Types>(values[index++]) && ...) && IsSane();
    }

    /// Throws when there is no `T` at `index`: check what came from another player with `Is` first.
    template <class T>
    const T& Get(std::size_t index) const {
        return std::get<T>(values.at(index));
    }

    /// The int at `index` as a position in a list of `count` entries; nothing, with a warning, when it lies outside.
    std::optional<int> IndexInto(std::size_t index, std::size_t count) const;

    std::size_t Size() const { return values.size(); }
    bool operator==(const Payload&) const = default;

    std::vector<NetValue> values;

private:
    bool IsSane() const;
};

}  // namespace platform
