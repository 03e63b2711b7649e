#pragma once

#include <memory>
#include <string>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class TextBlock;

/// Text, in UTF-8. It is shaped only when it is drawn or measured, so setting it every frame is cheap.
class Label final : public Graphic {
public:
    Font font;
    float size = 32;  ///< Of an em, in canvas units.
    /// Above 0, text too large for the box shrinks until it fits or is this small.
    float minSize = 0;
    Vec2 alignment = kCenter;
    bool wraps = false;  ///< Lines also break between words, at the box's edge.
    /// Reads <b>, <i> and <color=red> or <color=#RRGGBB>. Never for what a player typed.
    bool markup = false;
    float outlineWidth = 0;  ///< In ems, up to 0.12.
    Color outlineColor = kBlack;
    Vec2 outlineOffset;  ///< In ems; makes a drop shadow of the outline.
    /// The byte of the text before which a caret is drawn.
    std::optional<size_t> caret;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// As the player reads it, without markup.
    std::string PlainText() const;
    /// Whether it is larger than its box even at its smallest.
    bool Overflows() const;

    void Draw(Brush& brush) const override;
    float PreferredLength(Axis axis) const override;

private:
    TextBlock& Shaped() const;
    /// Breaks the lines for the box, and returns the size that they are shown at.
    float FitToBox() const;

    std::string _text;
    mutable std::shared_ptr<TextBlock> _block;
};

}  // namespace engine::ui
