#include "engine/ui/text/typeface.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb-ft.h>
#include <hb.h>

#include <cstring>
#include <map>
#include <set>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace engine::ui {
namespace {

constexpr int kPixelsPerEm = 64;
constexpr float kShaperUnitsPerEm = kPixelsPerEm * 64;
/// Tried first for a character that a font lacks.
constexpr const char* kFallbackFamilies[] = {"Noto Sans", "WenQuanYi Micro Hei"};

template <typename T, void (*release)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;

/// Packs pictures in rows, and begins a new page when one is full.
class Atlas {
public:
    GlyphPicture Add(const Bitmap& field, const Rect& rect) {
        const IVec2 size{field.Width(), field.Height()};
        if (_cursor.x + size.x > kSide) _cursor = {0, _rowTop};
        if (!_page || _cursor.y + size.y > kSide) {
            _page = std::make_shared<Texture>(Bitmap{kSide, kSide, PixelFormat::Alpha});
            _cursor = {};
            _rowTop = 0;
        }
        const IVec2 corner = _cursor;
        _page->Paste(field, corner.x, corner.y);
        _cursor.x += size.x + 1;
        _rowTop = std::max(_rowTop, corner.y + size.y + 1);
        return {_page, rect, {Vec2{corner} / float{kSide}, Vec2{corner + size} / float{kSide}}};
    }

private:
    static constexpr int kSide = 1024;

    TexturePtr _page;
    IVec2 _cursor;
    int _rowTop = 0;
};

/// Finds and opens the system's fonts.
class Library {
public:
    static Library& Get() {
        static Library library;
        return library;
    }

    Typeface* For(const Font& font, char32_t character) {
        auto [entry, isNew] = _chains.try_emplace(font);
        std::vector<Typeface*>& chain = entry->second;
        if (isNew) Extend(chain, font, std::nullopt);
        for (Typeface* face : chain) {
            if (face->Has(character)) return face;
        }
        if (!_missing.contains(character) && Extend(chain, font, character)) return chain.back();
        if (_missing.insert(character).second) Log::Warning("No font has the character U+{:04X}", uint32_t{character});
        return chain.empty() ? nullptr : chain.front();
    }

    Atlas atlas;

private:
    Library() : _config(FcInitLoadConfigAndFonts()) {
        FT_Init_FreeType(&_rasteriser);
        const auto spread = static_cast<FT_Int>(GlyphPicture::kSpread * kPixelsPerEm);
        FT_Property_Set(_rasteriser, "bsdf", "spread", &spread);
    }

    ~Library() {
        _files.clear();
        FT_Done_FreeType(_rasteriser);
    }

    /// Appends the best match for `font`: with a character, only if it has that.
    bool Extend(std::vector<Typeface*>& chain, const Font& font, std::optional<char32_t> character) {
        const Pattern match = Match(font, character);
        Typeface* face = match ? Open(*match) : nullptr;
        if (!character && (!face || !EqualsIgnoringCase(Property(*match, FC_FAMILY), font.family))) {
            Log::Warning("The font \"{}\" is not installed", font.family);
        }
        if (!face || (character && !face->Has(*character))) return false;
        chain.push_back(face);
        return true;
    }

    Pattern Match(const Font& font, std::optional<char32_t> character) const {
        const Pattern wanted{FcPatternCreate()};
        FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(font.family.c_str()));
        for (const char* family : kFallbackFamilies) {
            FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        }
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, FcWeightFromOpenType(font.weight));
        FcPatternAddInteger(wanted.get(), FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
        if (character) {
            const Owned<FcCharSet, FcCharSetDestroy> characters{FcCharSetCreate()};
            FcCharSetAddChar(characters.get(), *character);
            FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
        }
        FcDefaultSubstitute(wanted.get());
        FcResult result;
        return Pattern{FcFontMatch(_config.get(), wanted.get(), &result)};
    }

    Typeface* Open(const FcPattern& match) {
        const std::string path = Property(match, FC_FILE);
        int index = 0;
        FcPatternGetInteger(&match, FC_INDEX, 0, &index);
        std::unique_ptr<Typeface>& file = _files[{path, index}];
        FT_Face face = nullptr;
        if (!file && FT_New_Face(_rasteriser, path.c_str(), index, &face) == 0) file = std::make_unique<Typeface>(face);
        return file.get();
    }

    static std::string Property(const FcPattern& pattern, const char* name) {
        FcChar8* value = nullptr;
        return FcPatternGetString(&pattern, name, 0, &value) == FcResultMatch ? reinterpret_cast<char*>(value) : "";
    }

    Owned<FcConfig, FcConfigDestroy> _config;
    FT_Library _rasteriser = nullptr;
    std::map<std::pair<std::string, int>, std::unique_ptr<Typeface>> _files;
    std::map<Font, std::vector<Typeface*>> _chains;  ///< Each font's own face, then the fallbacks it has needed.
    std::set<char32_t> _missing;
};

/// The field is made from the filled glyph, not from its contours, which may overlap.
bool RenderField(FT_Face face, uint32_t glyph) {
    return FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
           face->glyph->bitmap.width > 0 && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) == 0;
}

Bitmap BottomRowFirst(const FT_Bitmap& source) {
    Bitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), PixelFormat::Alpha};
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::memcpy(bitmap.At(0, bitmap.Height() - 1 - y), source.buffer + y * source.pitch, source.width);
    }
    return bitmap;
}

}  // namespace

Typeface* Typeface::For(const Font& font, char32_t character) { return Library::Get().For(font, character); }

Typeface::Typeface(FT_Face face) : _face(face) {
    FT_Set_Pixel_Sizes(_face, 0, kPixelsPerEm);
    _shaper = hb_ft_font_create(_face, nullptr);
}

Typeface::~Typeface() {
    hb_font_destroy(_shaper);
    FT_Done_Face(_face);
}

bool Typeface::Has(char32_t character) const { return FT_Get_Char_Index(_face, character) != 0; }

std::vector<ShapedGlyph> Typeface::Shape(std::string_view text) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_shaper, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, infos[i].cluster,
                          Vec2{places[i].x_offset, places[i].y_offset} / kShaperUnitsPerEm,
                          static_cast<float>(places[i].x_advance) / kShaperUnitsPerEm});
    }
    return glyphs;
}

const GlyphPicture& Typeface::Picture(uint32_t glyph) {
    auto [entry, isNew] = _pictures.try_emplace(glyph);
    if (isNew && RenderField(_face, glyph)) {
        const Bitmap field = BottomRowFirst(_face->glyph->bitmap);
        const Vec2 size{field.Width(), field.Height()};
        const Vec2 corner{_face->glyph->bitmap_left, _face->glyph->bitmap_top - field.Height()};
        const float em = kPixelsPerEm;
        entry->second = Library::Get().atlas.Add(field, {corner / em, (corner + size) / em});
    }
    return entry->second;
}

}  // namespace engine::ui
