#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine::ui {

/// A stretch of text in one style. It is always valid UTF-8.
struct StyledRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
};

/// Whatever is no known tag stays in the text as it is; a tag that is never closed lasts to the end.
std::vector<StyledRun> ParseRuns(std::string_view text, bool markup);

/// The text for a console: its tags become a terminal's colours and weights, or go.
std::string ForConsole(std::string_view text, bool colours);

}  // namespace engine::ui
