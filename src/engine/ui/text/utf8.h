#pragma once

#include <string_view>

namespace engine::ui {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Reads the character at `offset` and moves past it. A byte that begins no valid sequence reads as U+FFFD.
char32_t ReadCharacter(std::string_view text, size_t& offset);
/// Where the character that ends at `offset` begins; 0 stays 0.
size_t PreviousCharacter(std::string_view text, size_t offset);
size_t CountCharacters(std::string_view text);

}  // namespace engine::ui
