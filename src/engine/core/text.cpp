/*
 * Small helpers that trim, compare, split, count and name text, working byte by byte on string
 * views. Trim and FirstCharacters return views into the caller's characters, which must outlive
 * the result, while the functions that return strings hand back copies.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace engine {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

namespace {

// UTF-8 continuation bytes have 10 as their top two bits, so any other byte starts a character.
bool BeginsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

std::size_t CountCharacters(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, BeginsCharacter));
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    // `count` falls only at first bytes. For "aéb" and 2 the search stops at b and keeps 3 bytes;
    // a text with fewer characters is returned whole.
    const auto end = std::ranges::find_if(text, [&](char byte) { return BeginsCharacter(byte) && count-- == 0; });
    return text.substr(0, static_cast<std::size_t>(end - text.begin()));
}

std::string ToLower(std::string_view text) {
    std::string result{text};
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // "a||b" gives "a", "" and "b"; an empty text gives one empty piece.
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever, so it skips the loop and the text comes back
    // unchanged.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ShortTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free};
    const std::string_view name = demangled ? demangled.get() : type.name();
    // Searching back from the first '<' passes over scopes inside template arguments:
    // "a::Box<b::C>" gives "Box<b::C>".
    const size_t scope = name.rfind("::", name.find('<'));
    return std::string{scope == name.npos ? name : name.substr(scope + 2)};
}

}  // namespace engine
