#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

std::string_view Trim(std::string_view text);
/// Case is that of ASCII letters only.
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Characters of a UTF-8 text, not bytes.
std::size_t CountCharacters(std::string_view text);
/// Its first `count` characters, each whole.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

/// A class's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

/// The whole text, blanks around it aside, as a finite number written with "."; nothing when it is not one.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace engine
