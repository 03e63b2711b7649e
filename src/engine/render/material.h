#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

class Texture;

enum class Shading : uint8_t {
    Lit,    ///< Sun, sky, shadows and lamps.
    Paint,  ///< Lit, with a skin: the texture lies over the colour by its alpha. A vertex's alpha says how far it is
            ///< painted: at 0 it keeps its own colour and is matt, so one draw holds a panel and its trim.
    Unlit,  ///< Its own colour, whatever the light.
};

enum class Blending : uint8_t {
    Opaque,
    Cutout,     ///< Opaque, with holes where alpha is under a half.
    Alpha,      ///< See-through.
    Additive,   ///< Adds its light.
    DepthMask,  ///< Invisible, but hides whatever lies behind it and has a later render order.
};

/// Lower orders are drawn first. Particles follow the meshes at Transparent.
namespace RenderOrder {
inline constexpr int Opaque = 2000;
inline constexpr int Decal = 2400;
inline constexpr int Transparent = 3000;
}  // namespace RenderOrder

/// How a surface looks. Renderers share materials: copy one to change it for one object.
struct Material {
    std::string name;
    Shading shading = Shading::Lit;
    Blending blending = Blending::Opaque;
    int renderOrder = RenderOrder::Opaque;  ///< Set it to Transparent or later for anything see-through.
    Color color{1, 1, 1, 1};                ///< "_Color"
    Color emission{0, 0, 0, 1};             ///< "_EmissionColor": light of its own, tinted by the surface's colour.
    std::shared_ptr<Texture> texture;       ///< "_BaseMap"
    Vec2 tiling{1, 1};
    Vec2 scroll{0, 0};     ///< Drift of the texture, in repeats a second.
    float smoothness = 0;  ///< "_Smoothness": 0 is matt, 1 mirrors the sky. Anything above 0 costs more to draw.
    bool twoSided = false;
    bool decal = false;  ///< Wins against a surface in the same plane: road markings, posters.
    bool fogged = true;

    bool IsSeeThrough() const { return blending == Blending::Alpha || blending == Blending::Additive; }

    /// The properties by name. An unknown name throws std::invalid_argument.
    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> value);
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(Material material = {}) { return std::make_shared<Material>(std::move(material)); }

/// A colour property of a material, found once by its name, for work done every frame.
enum class ColorPropertyId { Color, EmissionColor };
/// "_Color" or "_EmissionColor"; any other name throws std::invalid_argument.
ColorPropertyId PropertyToID(std::string_view property);

/// What one renderer shows in place of its materials' values, without copying them.
struct MaterialOverrides {
    std::optional<Color> color;
    std::optional<Color> emission;

    void SetColor(ColorPropertyId property, const Color& value) {
        (property == ColorPropertyId::Color ? color : emission) = value;
    }
};

}  // namespace engine
