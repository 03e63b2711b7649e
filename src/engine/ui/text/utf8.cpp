/*
 * Steps through UTF-8 text by character, in either direction. ReadCharacter needs an offset inside
 * the text and moves on by at least one byte even on bad input, which is what ends the loop in
 * CountCharacters.
 */
#include "engine/ui/text/utf8.h"

#include <array>
#include <bit>

namespace engine::ui {
namespace {

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t ReadCharacter(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    // The leading ones give the length: 0xE2 is 11100010, so three bytes, and the mask 0x7F >> 3
    // keeps its low four bits.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    char32_t character = lead & (0x7F >> length);
    size_t end = offset;
    for (int i = 1; i < length; ++i) {
        if (end == text.size() || !IsContinuation(text[end])) return kReplacementCharacter;
        character = character << 6 | (text[end++] & 0x3F);
    }
    // Rejects overlong forms: 0xC0 0x80 decodes to 0, below 0x80.
    constexpr std::array<char32_t, 3> kSmallest{0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < kSmallest[length - 2] || character > 0x10FFFF || surrogate) return kReplacementCharacter;
    offset = end;
    return character;
}

size_t PreviousCharacter(std::string_view text, size_t offset) {
    while (offset > 0 && IsContinuation(text[--offset])) {
    }
    return offset;
}

size_t CountCharacters(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count) ReadCharacter(text, offset);
    return count;
}

}  // namespace engine::ui
