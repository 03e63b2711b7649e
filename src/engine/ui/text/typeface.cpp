/*
 * Finds a font file for a wanted font and character, shapes UTF-8 text into glyphs, and turns
 * glyph outlines into distance fields packed in shared textures. A single Library, built on first
 * use, owns the open faces, the fallback chains and the atlas. The glyph ids that Shape returns
 * belong to that one face and go to Picture on the same face. On the first request for a glyph its
 * outline passes through Tracer and PaintGlyph into the atlas, and the face keeps the result.
 */
#include "engine/ui/text/typeface.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb-ft.h>
#include <hb.h>

#include <map>
#include <set>
#include <utility>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/text/distance_field.h"

namespace engine::ui {
namespace {

// The size at which outlines are loaded and fields painted. Results are divided by it again to
// give ems, so changing it alters the detail and the atlas room used, not the layout.
constexpr int kPixelsPerEm = 64;
// HarfBuzz takes its scale from the FreeType face, in 1/64 pixel. An advance of 2048 is thus 2048
// / 4096 = 0.5 em.
constexpr float kShaperUnitsPerEm = kPixelsPerEm * 64;
/// Tried first for a character that a font lacks.
constexpr const char* kFallbackFamilies[] = {"Noto Sans", "WenQuanYi Micro Hei"};

// A unique_ptr does not call its deleter on null, so a failed match can be held as an empty
// Pattern.
template <typename T, void (*release)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;

/// Packs pictures in rows, and begins a new page when one is full.
class Atlas {
public:
    // The field must fit on an empty page. Two fields of 30 x 40 land at (0, 0) and (31, 0), and
    // the next row begins at y = 41. The row is wrapped before the height is tested, so that the
    // test sees the new row. A full page is only let go here: the pictures on it share its
    // ownership and keep it alive.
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
    // Where the next row will begin, below the tallest picture of the current one.
    int _rowTop = 0;
};

/// Finds and opens the system's fonts.
class Library {
public:
    static Library& Get() {
        static Library library;
        return library;
    }

    // Asks Fontconfig only when no face already in the chain has the character. A failed search is
    // remembered in `_missing` for all fonts together, so it is neither repeated nor logged again.
    // The first face of the chain then stands in.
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
    Library() : _config(FcInitLoadConfigAndFonts()) { FT_Init_FreeType(&_reader); }

    ~Library() {
        // Each Typeface closes its FreeType face, which must happen while the library still
        // exists. Left to the member's own destruction, it would come after FT_Done_FreeType.
        _files.clear();
        FT_Done_FreeType(_reader);
    }

    /// Appends the best match for `font`: with a character, only if it has that.
    bool Extend(std::vector<Typeface*>& chain, const Font& font, std::optional<char32_t> character) {
        const Pattern match = Match(font, character);
        Typeface* face = match ? Open(*match) : nullptr;
        // Fontconfig answers with the nearest font it has, so only the family name tells whether
        // the wanted one was found. Testing `face` first also keeps a null match from being read.
        if (!character && (!face || !EqualsIgnoringCase(Property(*match, FC_FAMILY), font.family))) {
            Log::Warning("The font \"{}\" is not installed", font.family);
        }
        // A match made for a character is only the nearest too, and may still lack it.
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
        // The two scales differ: 700 in OpenType becomes FC_WEIGHT_BOLD, which is 200.
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, FcWeightFromOpenType(font.weight));
        FcPatternAddInteger(wanted.get(), FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        // Bitmap fonts have no contours for Tracer to follow.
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

    // Fonts that match the same file and index share one Typeface. The index picks a face within a
    // collection file. After a failure the entry stays empty, so the next match tries the file
    // again.
    Typeface* Open(const FcPattern& match) {
        const std::string path = Property(match, FC_FILE);
        int index = 0;
        FcPatternGetInteger(&match, FC_INDEX, 0, &index);
        std::unique_ptr<Typeface>& file = _files[{path, index}];
        FT_Face face = nullptr;
        if (!file && FT_New_Face(_reader, path.c_str(), index, &face) == 0) file = std::make_unique<Typeface>(face);
        return file.get();
    }

    static std::string Property(const FcPattern& pattern, const char* name) {
        FcChar8* value = nullptr;
        return FcPatternGetString(&pattern, name, 0, &value) == FcResultMatch ? reinterpret_cast<char*>(value) : "";
    }

    Owned<FcConfig, FcConfigDestroy> _config;
    FT_Library _reader = nullptr;
    std::map<std::pair<std::string, int>, std::unique_ptr<Typeface>> _files;
    std::map<Font, std::vector<Typeface*>> _chains;  ///< Each font's own face, then the fallbacks it has needed.
    std::set<char32_t> _missing;
};

/// Turns a glyph's contours into short straight edges.
class Tracer {
public:
    // FreeType calls the steps in contour order and goes on while they return 0. It closes each
    // contour itself, so MoveTo has nothing to finish.
    static std::vector<Edge> Trace(FT_Outline& outline) {
        using Point = const FT_Vector*;
        static constexpr FT_Outline_Funcs kSteps{
            .move_to = [](Point to, void* self) { return Of(self).MoveTo(to); },
            .line_to = [](Point to, void* self) { return Of(self).CurveThrough({to}); },
            .conic_to = [](Point a, Point to, void* self) { return Of(self).CurveThrough({a, to}); },
            .cubic_to = [](Point a, Point b, Point to, void* self) { return Of(self).CurveThrough({a, b, to}); },
        };
        Tracer tracer;
        FT_Outline_Decompose(&outline, &kSteps, &tracer);
        return std::move(tracer._edges);
    }

private:
    static constexpr float kLongestEdge = 3;

    static Tracer& Of(void* self) { return *static_cast<Tracer*>(self); }
    // Outline coordinates are in 1/64 pixel: 96 is 1.5 pixels.
    static Vec2 Pixels(const FT_Vector* point) { return Vec2{point->x, point->y} / 64.f; }

    int MoveTo(const FT_Vector* point) {
        _pen = Pixels(point);
        return 0;
    }

    /// A Bezier curve of any degree, from the pen.
    int CurveThrough(std::initializer_list<const FT_Vector*> controls) {
        std::array<Vec2, 4> points{_pen};
        std::ranges::transform(controls, points.begin() + 1, Pixels);
        // The count goes by the straight distance to the end point: 10 pixels give 4 edges. A
        // curve that ends where it began still gets one.
        const int steps = std::max(1, CeilToInt(Distance(_pen, points[controls.size()]) / kLongestEdge));
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            std::array<Vec2, 4> blend = points;
            // De Casteljau's scheme: each round blends neighbours and leaves one point fewer,
            // until blend[0] lies on the curve at t. At the last step t is 1, so the pen lands on
            // the end point.
            for (size_t degree = controls.size(); degree > 0; --degree) {
                for (size_t i = 0; i < degree; ++i) blend[i] = glm::mix(blend[i], blend[i + 1], t);
            }
            _edges.push_back({std::exchange(_pen, blend[0]), blend[0]});
        }
        return 0;
    }

    std::vector<Edge> _edges;
    Vec2 _pen;
};

// A glyph without contours, such as a space, gets a picture with no atlas. Otherwise a contour
// from x = 3.2 to 30.5 is widened to whole pixels and a margin of 10, so the field runs from -7 to
// 41 and is 48 pixels wide.
GlyphPicture PaintGlyph(std::vector<Edge> edges) {
    if (edges.empty()) return {};
    constexpr float kEm = kPixelsPerEm, kMargin = GlyphPicture::kSpread * kEm;
    Bounds span;
    // The end points are enough, as contours are closed and each edge starts where another ends.
    for (const Edge& edge : edges) span.Include(Vec3{edge.to, 0});
    const Vec2 min = glm::floor(Vec2{span.min}) - kMargin, max = glm::ceil(Vec2{span.max}) + kMargin;
    for (Edge& edge : edges) edge = {edge.from - min, edge.to - min};
    return Library::Get().atlas.Add(MakeDistanceField(std::move(edges), max - min, kMargin), {min / kEm, max / kEm});
}

}  // namespace

Typeface* Typeface::For(const Font& font, char32_t character) { return Library::Get().For(font, character); }

Typeface::Typeface(FT_Face face) : _face(face) {
    // Must come before the shaper is made, which reads its scale from the face's current size.
    FT_Set_Pixel_Sizes(_face, 0, kPixelsPerEm);
    _shaper = hb_ft_font_create(_face, nullptr);
}

Typeface::~Typeface() {
    // The shaper uses the face without owning it, so it goes first.
    hb_font_destroy(_shaper);
    FT_Done_Face(_face);
}

bool Typeface::Has(char32_t character) const { return FT_Get_Char_Index(_face, character) != 0; }

bool Typeface::IsLight() const { return hb_style_get_value(_shaper, HB_STYLE_TAG_WEIGHT) < Font::kBold; }

// The text is shaped as one run, with script and direction guessed from its content. Clusters are
// byte offsets because the buffer is filled from UTF-8. A ligature gives one glyph for several
// characters, so glyphs and characters need not match in number.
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

// A glyph that fails to load is remembered as a blank. The reference stays valid as the map grows,
// for as long as the face lives. FreeType has one glyph slot per face, which the next load
// overwrites, so the outline is traced at once.
const GlyphPicture& Typeface::Picture(uint32_t glyph) {
    auto [entry, isNew] = _pictures.try_emplace(glyph);
    if (isNew && FT_Load_Glyph(_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
        entry->second = PaintGlyph(Tracer::Trace(_face->glyph->outline));
    }
    return entry->second;
}

}  // namespace engine::ui
