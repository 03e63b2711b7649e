#pragma once

#include <limits>
#include <optional>

#include "engine/core/color.h"
#include "engine/ui/text/typeface.h"

namespace engine::ui {

class Brush;
struct Gradient;
struct StyledRun;

/// Shaped text, broken into lines. Its own lengths are in ems, so one shaping serves every size.
class TextBlock {
public:
    static constexpr float kUnbounded = std::numeric_limits<float>::max();
    static constexpr float kLineHeight = 1.17f;

    struct Placement {
        Rect box;
        Vec2 alignment;
        float size;  ///< Of an em.
    };

    TextBlock(std::string_view text, Font font, bool markup);

    bool IsSetIn(const Font& font, bool markup) const { return font == _font && markup == _markup; }
    /// A word that is wider than a line stays whole.
    void BreakLines(float maxWidth);
    Vec2 Size() const;

    /// `shade` multiplies the colour toward the foot of each line.
    void Draw(Brush& brush, const Placement& place, Color color, Color shade) const;
    /// The glyphs in one colour, `swell` ems fatter.
    void DrawSilhouette(Brush& brush, const Placement& place, Color color, float swell) const;
    void DrawCaret(Brush& brush, const Placement& place, Color color, size_t byte) const;

private:
    enum class Break { Never, AtBlank, After, Forced };

    struct Glyph : ShapedGlyph {
        Typeface* face;  ///< Null for the end of a line.
        std::optional<Color> color;
        Break breaks;
        float swell = 0;  ///< Stands in for a bold face where the fallback font has none.
    };

    struct Line {
        size_t first = 0;
        size_t end = 0;
        float width = 0;
    };

    void AddRun(const StyledRun& run, size_t firstByte);
    void AddGlyphs(Typeface& face, std::string_view text, std::optional<Color> color, bool bold, size_t firstByte);
    /// Calls `visit(glyph, pen)` for each glyph, and returns where the pen ends.
    template <typename Visit>
    Vec2 Walk(const Placement& place, Visit visit) const;
    static void DrawGlyph(Brush& brush, const Glyph& glyph, Vec2 pen, float size, const Gradient& paint, float swell);

    Font _font;
    bool _markup;
    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
};

}  // namespace engine::ui
