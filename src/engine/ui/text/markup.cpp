/*
 * Splits text into runs of one style, and can write those runs out for a terminal. ParseRuns reads
 * character by character and hands possible tags to OpenTags, which keeps the current style and
 * supplies a new run after each tag it accepts. ForConsole parses the same way, then compares
 * styles between runs.
 */
#include "engine/ui/text/markup.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/ui/text/utf8.h"

namespace engine::ui {
namespace {

// The search for the closing bracket covers this many characters, so a tag's text can have 23 at
// most and a stray '<' costs little.
constexpr size_t kLongestTag = 24;
constexpr std::pair<std::string_view, uint32_t> kColorNames[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000}, {"grey", 0x808080},   {"red", 0xFF0000},    {"green", 0x008000},
    {"blue", 0x0000FF},  {"cyan", 0x00FFFF},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500},
};

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, rgb] : kColorNames) {
        if (name == value) return Color::Hex(rgb);
    }
    return value.starts_with('#') ? Color::Parse(value) : std::nullopt;
}

/// The tags that are open.
class OpenTags {
public:
    /// False when `tag`, the text between the brackets, is not understood.
    bool Apply(std::string_view tag) {
        // Bold and italic are switches that do not nest: one closing tag ends them, however many
        // were opened. Colours are stacked, so closing one brings back the one around it.
        if (tag == "b" || tag == "/b") {
            _bold = tag == "b";
        } else if (tag == "i" || tag == "/i") {
            _italic = tag == "i";
        } else if (tag == "/color") {
            // A closing tag with nothing open is still understood, and so vanishes from the text.
            if (!_colors.empty()) _colors.pop_back();
        } else {
            constexpr std::string_view kPrefix = "color=";
            const auto color = tag.starts_with(kPrefix) ? ParseColor(tag.substr(kPrefix.size())) : std::nullopt;
            if (!color) return false;
            _colors.push_back(*color);
        }
        return true;
    }

    StyledRun NewRun() const {
        return {"", _bold, _italic, _colors.empty() ? std::nullopt : std::optional{_colors.back()}};
    }

private:
    bool _bold = false;
    bool _italic = false;
    std::vector<Color> _colors;
};

/// The select-graphic-rendition sequence of a run's style: all off, then what it has.
std::string TerminalStyle(const StyledRun& run) {
    std::string style = "\x1b[0";
    if (run.bold) style += ";1";
    if (run.italic) style += ";3";
    if (run.color) {
        const auto channel = [](float value) { return static_cast<int>(std::lround(Clamp01(value) * 255)); };
        style += fmt::format(";38;2;{};{};{}", channel(run.color->r), channel(run.color->g), channel(run.color->b));
    }
    return style + 'm';
}

}  // namespace

std::vector<StyledRun> ParseRuns(std::string_view text, bool markup) {
    OpenTags tags;
    // There is a run from the start, so back() is valid before any tag and empty text still gives
    // one empty run.
    std::vector<StyledRun> runs(1);
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        const char32_t character = ReadCharacter(text, offset);
        if (markup && character == '<') {
            const size_t length = text.substr(offset, kLongestTag).find('>');
            if (length != std::string_view::npos && tags.Apply(text.substr(offset, length))) {
                // The offset is already past '<'; this skips the tag's text and '>'. When the tag
                // is refused, only '<' is added and reading goes on right behind it.
                offset += length + 1;
                runs.push_back(tags.NewRun());
                continue;
            }
        }
        // Writing the replacement character out afresh, instead of copying the bytes it was read
        // from, keeps the run valid UTF-8.
        runs.back().text += character == kReplacementCharacter ? "\uFFFD" : text.substr(start, offset - start);
    }
    return runs;
}

std::string ForConsole(std::string_view text, bool colours) {
    static const std::string kPlain = TerminalStyle({});
    std::string shown;
    std::string style = kPlain;
    for (const StyledRun& run : ParseRuns(text, true)) {
        if (run.text.empty()) continue;
        // A sequence is written only where the style changes: "a<b>b</b>c" becomes a, ESC[0;1m, b,
        // ESC[0m, c. Without colours, style stays plain and no sequence is added at all.
        if (colours && TerminalStyle(run) != style) shown += style = TerminalStyle(run);
        shown += run.text;
    }
    if (style != kPlain) shown += kPlain;
    return shown;
}

}  // namespace engine::ui
