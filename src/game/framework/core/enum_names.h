#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/text.h"

namespace game {

template <typename Enum>
struct EnumName {
    Enum value;
    std::string_view name;
};

/// An enumeration whose value names serve as keys. It says so with a function `NamesOf(Enum)` beside it that returns
/// a span of EnumName.
template <typename Enum>
concept NamedEnum = requires(Enum value) { std::span<const EnumName<Enum>>{NamesOf(value)}; };

/// The value's name, or its number when it has none.
template <NamedEnum Enum>
std::string ToString(Enum value) {
    for (const EnumName<Enum>& entry : NamesOf(value)) {
        if (entry.value == value) return std::string{entry.name};
    }
    return std::to_string(static_cast<int>(value));
}

namespace Utils {

/// The value with that name, whatever its case, or with that number; else `fallback`.
template <NamedEnum Enum>
Enum ToEnum(std::string_view text, Enum fallback = {}) {
    for (const EnumName<Enum>& entry : NamesOf(fallback)) {
        if (engine::EqualsIgnoringCase(entry.name, text)) return entry.value;
    }
    const std::optional<int> number = engine::ParseNumber<int>(text);
    return number ? static_cast<Enum>(*number) : fallback;
}

}  // namespace Utils
}  // namespace game
