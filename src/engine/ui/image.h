#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

struct Gradient;

/// A picture, or without one a plain shape: sharp at any size, and much cheaper to draw.
class Image final : public Graphic {
public:
    enum class Fill {
        Horizontal,  ///< From the left.
        Vertical,    ///< From the bottom.
        Radial,      ///< Clockwise, from `fillStartAngle`.
    };
    enum class Scaling {
        Stretch,
        Contain,  ///< The whole picture, in its own proportions.
        Cover,    ///< The whole box, with the picture in its own proportions and cropped.
    };

    SpritePtr sprite;
    Scaling scaling = Scaling::Stretch;
    float fillAmount = 1;  ///< The share that shows, 0..1.
    Fill fill = Fill::Horizontal;
    float fillStartAngle = 0;    ///< Degrees clockwise from the top.
    Axis shadeAxis = kVertical;  ///< Horizontal shades toward the right edge.

    // The shape. A radial fill and a sprite with a border ignore it.
    float cornerRadius = 0;  ///< Half the height or more gives a pill or a disc.
    float slant = 0;         ///< How far the top leans to the right, per unit of height.
    float softness = 0;      ///< The width over which the edge fades out, for shadows and glows.
    float borderWidth = 0;   ///< A line inside the edge.
    Color borderColor = kWhite;

    void Draw(Brush& brush) const override;
    float PreferredLength(Axis axis) const override { return sprite ? sprite->Size()[axis] : 0; }

private:
    /// Where the whole picture lies, which is beyond the box when it is cropped.
    Rect PictureRect(const Rect& box) const;
    void DrawShape(Brush& brush, const Rect& rect, const Rect& picture, const Gradient& paint) const;
};

}  // namespace engine::ui
