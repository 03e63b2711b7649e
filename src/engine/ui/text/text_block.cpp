/*
 * Shapes text once and then lays it out and draws it at any size. The constructor turns styled
 * runs into one list of glyphs, each with its typeface, colour and kind of break. BreakLines only
 * divides that list into index ranges, so it can be repeated for another width without shaping
 * again. The drawing methods share Walk, which scales ems by the placement's size and passes a pen
 * position for each glyph.
 */
#include "engine/ui/text/text_block.h"

#include "engine/ui/brush.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/text/utf8.h"

namespace engine::ui {
namespace {

constexpr float kBoldSwell = 0.018f;
constexpr float kCapitalHeight = 0.71f;
/// Capitals stand in the middle of their line.
constexpr float kBaselineDepth = (TextBlock::kLineHeight + kCapitalHeight) / 2;

/// Chinese and Japanese have no blanks, and may break after any character.
bool IsIdeographic(char32_t character) { return character >= 0x2E80 && character <= 0x9FFF; }

}  // namespace

TextBlock::TextBlock(std::string_view text, Font font, bool markup) : _font(std::move(font)), _markup(markup) {
    size_t byte = 0;
    for (const StyledRun& run : ParseRuns(text, markup)) {
        AddRun(run, byte);
        // Bytes are counted in the runs, where tags are gone, so the position given to DrawCaret
        // must be counted that way too.
        byte += run.text.size();
    }
    // Gives the block lines at once, which Size and Walk rely on.
    BreakLines(kUnbounded);
}

/// Cuts the run into pieces that one typeface can shape.
void TextBlock::AddRun(const StyledRun& run, size_t firstByte) {
    const Font font{_font.family, run.bold ? std::max(_font.weight, Font::kBold) : _font.weight,
                    _font.italic || run.italic};
    const std::string_view text = run.text;
    Typeface* face = nullptr;
    size_t pieceStart = 0;
    const auto endPiece = [&](size_t end) {
        const std::string_view piece = text.substr(pieceStart, end - pieceStart);
        if (face) AddGlyphs(*face, piece, run.color, font.weight >= Font::kBold, firstByte + pieceStart);
        pieceStart = end;
    };

    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        const char32_t character = ReadCharacter(text, offset);
        // A blank stays in its piece, which keeps right-to-left words in order.
        if (character == ' ' && face) continue;
        Typeface* needed = character < ' ' ? nullptr : Typeface::For(font, character);
        // The piece before a line end must be shaped first, or its glyphs would follow the break.
        // Other control characters have no face either, so they end a piece and leave no glyph.
        if (needed != face) endPiece(start);
        face = needed;
        if (character == '\n') _glyphs.push_back({{.byte = firstByte + start}, nullptr, {}, Break::Forced});
    }
    endPiece(text.size());
}

void TextBlock::AddGlyphs(Typeface& face, std::string_view text, std::optional<Color> color, bool bold,
                          size_t firstByte) {
    const float swell = bold && face.IsLight() ? kBoldSwell : 0;
    for (ShapedGlyph glyph : face.Shape(text)) {
        size_t offset = glyph.byte;
        // The glyph's byte still counts from the start of this piece here; firstByte is added only
        // after the character has been read.
        const char32_t character = ReadCharacter(text, offset);
        const Break breaks = character == ' ' ? Break::AtBlank : IsIdeographic(character) ? Break::After : Break::Never;
        glyph.byte += firstByte;
        _glyphs.push_back({glyph, &face, color, breaks, swell});
    }
}

void TextBlock::BreakLines(float maxWidth) {
    _lines.clear();
    Line line;
    std::optional<Line> shorter;  // The line as it would be if it ended at its last chance to break.
    while (line.end < _glyphs.size()) {
        const Glyph& glyph = _glyphs[line.end];
        if (glyph.breaks == Break::AtBlank || glyph.breaks == Break::Forced) {
            // The blank belongs to the line that it ends, but its width does not count, so it
            // cannot upset the alignment or start the next line.
            shorter = {line.first, line.end + 1, line.width};
        }
        // Going back to the last chance measures the glyphs after it again. With a width of 5 and
        // glyphs 1 wide, "aaa bbb" overflows at the second b, closes a line of width 3, and
        // restarts at the first b. With no chance yet, the line just grows.
        if (shorter && (glyph.breaks == Break::Forced || line.width + glyph.advance > maxWidth)) {
            _lines.push_back(*shorter);
            line = {shorter->end, shorter->end};
            shorter.reset();
            continue;
        }
        line.width += glyph.advance;
        ++line.end;
        if (glyph.breaks == Break::After) shorter = line;
    }
    // Added even when empty, so no text still has one line, and a final line end opens another.
    _lines.push_back(line);
}

Vec2 TextBlock::Size() const {
    return {std::ranges::max(_lines, {}, &Line::width).width, static_cast<float>(_lines.size()) * kLineHeight};
}

template <typename Visit>
Vec2 TextBlock::Walk(const Placement& place, Visit visit) const {
    const float top = place.box.max.y - (place.box.Height() - Size().y * place.size) * (1 - place.alignment.y);
    // The loop takes off a whole line height before drawing, which puts the first baseline 0.94
    // ems below the top. Capitals of 0.71 then have 0.23 ems free both above and below.
    Vec2 pen{0, top + (kLineHeight - kBaselineDepth) * place.size};
    for (const Line& line : _lines) {
        pen.x = place.box.min.x + (place.box.Width() - line.width * place.size) * place.alignment.x;
        pen.y -= kLineHeight * place.size;
        for (size_t i = line.first; i < line.end; ++i) {
            visit(_glyphs[i], pen);
            pen.x += _glyphs[i].advance * place.size;
        }
    }
    return pen;
}

void TextBlock::Draw(Brush& brush, const Placement& place, Color color, Color shade) const {
    Walk(place, [&](const Glyph& glyph, Vec2 pen) {
        // A tag's colour replaces the block's, but the block's alpha still applies, so the whole
        // text fades together.
        const Color top = glyph.color ? *glyph.color * kWhite.WithAlpha(color.a) : color;
        // The gradient spans baseline to capital height, not the glyph's own extent, so all
        // letters of a line shade alike.
        DrawGlyph(brush, glyph, pen, place.size, {top, top * shade, {pen, pen + kCapitalHeight * place.size}}, 0);
    });
}

void TextBlock::DrawSilhouette(Brush& brush, const Placement& place, Color color, float swell) const {
    swell = std::min(swell, GlyphPicture::kSpread * 0.8f);
    Walk(place, [&](const Glyph& glyph, Vec2 pen) { DrawGlyph(brush, glyph, pen, place.size, {color}, swell); });
}

void TextBlock::DrawCaret(Brush& brush, const Placement& place, Color color, size_t byte) const {
    std::optional<Vec2> found;
    const Vec2 end = Walk(place, [&](const Glyph& glyph, Vec2 pen) {
        // The first glyph at or after the byte wins: in "ab", 1 stands before b, while 2 finds
        // none and falls back to the end of the last line.
        if (!found && glyph.byte >= byte) found = pen;
    });
    const Vec2 pen = found.value_or(end);
    // Clears the glyph texture and distance field that earlier drawing may have left in the style.
    brush.style = {};
    brush.Quad({pen + Vec2{0, -0.15f} * place.size, pen + Vec2{0.07f, 0.86f} * place.size}, {color});
}

void TextBlock::DrawGlyph(Brush& brush, const Glyph& glyph, Vec2 pen, float size, const Gradient& paint, float swell) {
    if (!glyph.face) return;
    const GlyphPicture& picture = glyph.face->Picture(glyph.id);
    if (!picture.atlas) return;

    swell += glyph.swell;
    // Most of the field's margin would come out clear, and is not worth filling.
    const float softEdge = brush.PixelSize() > 0 ? brush.PixelSize() / size : GlyphPicture::kSpread / 3;
    const Vec2 trim{std::max(0.f, GlyphPicture::kSpread - swell - softEdge)};
    // The same trim in texture coordinates; cutting both rectangles in proportion keeps the glyph
    // from being stretched.
    const Vec2 uvTrim = trim * picture.uv.Size() / picture.rect.Size();
    const Vec2 origin = pen + glyph.offset * size;
    // Half the field's range covers one spread, hence the 2: a swell of a quarter spread moves the
    // edge by 0.125.
    brush.style = {.texture = picture.atlas, .distanceField = true, .dilate = swell / GlyphPicture::kSpread / 2};
    brush.Quad({origin + (picture.rect.min + trim) * size, origin + (picture.rect.max - trim) * size}, paint,
               {picture.uv.min + uvTrim, picture.uv.max - uvTrim});
}

}  // namespace engine::ui
