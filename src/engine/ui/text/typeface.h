#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace engine::ui {

/// A glyph of shaped text. Lengths are in ems.
struct ShapedGlyph {
    uint32_t id;
    size_t byte;  ///< Where its character begins in the text.
    Vec2 offset;
    float advance;
};

/// A glyph's distance field, in an atlas.
struct GlyphPicture {
    /// How far the field reaches from the edge, both ways, in ems. The picture has this margin.
    static constexpr float kSpread = 10 / 64.f;

    std::shared_ptr<const Texture> atlas;  ///< None for a blank.
    Rect rect;                             ///< In ems, from the pen.
    Rect uv;
};

/// One font file. Files are opened when first needed, and stay open.
class Typeface {
public:
    /// The font's own face if it has that character, else one that has. Null only on a system with no font at all.
    static Typeface* For(const Font& font, char32_t character);

    /// Takes over the face.
    explicit Typeface(FT_FaceRec_* face);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    bool Has(char32_t character) const;
    bool IsLight() const;
    /// From left to right, whichever way the script runs.
    std::vector<ShapedGlyph> Shape(std::string_view text) const;
    const GlyphPicture& Picture(uint32_t glyph);

private:
    FT_FaceRec_* _face;
    hb_font_t* _shaper;
    std::unordered_map<uint32_t, GlyphPicture> _pictures;
};

}  // namespace engine::ui
