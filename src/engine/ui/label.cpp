/*
 * Measures and draws text through a TextBlock that is shaped on first need and kept until the
 * text, font or markup changes. The block works in ems and the size is multiplied in afterwards,
 * so shrinking only breaks the lines anew. Measuring and fitting both leave their line breaks in
 * that one shared block, so Draw and Overflows fit it to the box before they use it.
 */
#include "engine/ui/label.h"

#include "engine/ui/brush.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/text/text_block.h"

namespace engine::ui {
namespace {

constexpr float kShrinkStep = 0.95f;
/// A box that was sized to its text must not break it over a rounding error.
constexpr float kSlack = 0.5f;

bool FitsIn(const TextBlock& block, float size, Vec2 room) {
    return glm::all(glm::lessThanEqual(block.Size() * size, room + kSlack));
}

}  // namespace

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _block.reset();
    if (Box& box = Area(); box.fitsWidth || box.fitsHeight) box.InvalidateLayout();
}

std::string Label::PlainText() const {
    std::string plain;
    for (const StyledRun& run : ParseRuns(_text, markup)) plain += run.text;
    return plain;
}

bool Label::Overflows() const {
    const float fitted = FitToBox();
    return !FitsIn(Shaped(), fitted, Area().Size());
}

float Label::PreferredLength(Axis axis) const {
    TextBlock& block = Shaped();
    // Width is asked for without wrapping, height at the box's present width, which must therefore
    // be settled first.
    block.BreakLines(wraps && axis == kVertical ? (Area().Size().x + kSlack) / size : TextBlock::kUnbounded);
    return block.Size()[axis] * size;
}

void Label::Draw(Brush& brush) const {
    const Rect box = Area().LocalRect();
    // The box is grown by one em before the test, for ink that reaches beyond it. An empty text
    // still draws its caret.
    if ((_text.empty() && !caret) || size <= 0 || brush.Hides(Insets{-size}.Inside(box))) return;
    // FitToBox also creates the block, so `_block` may be used directly from here on.
    const TextBlock::Placement place{box, alignment, FitToBox()};
    if (outlineWidth > 0) {
        TextBlock::Placement under = place;
        under.box = {box.min + outlineOffset * place.size, box.max + outlineOffset * place.size};
        _block->DrawSilhouette(brush, under, outlineColor * kWhite.WithAlpha(color.a), outlineWidth);
    }
    _block->Draw(brush, place, color, shade);
    if (caret) _block->DrawCaret(brush, place, color, *caret);
}

TextBlock& Label::Shaped() const {
    if (!_block || !_block->IsSetIn(font, markup)) _block = std::make_shared<TextBlock>(_text, font, markup);
    return *_block;
}

float Label::FitToBox() const {
    TextBlock& block = Shaped();
    const Vec2 room = Area().Size();
    const float smallest = minSize > 0 ? std::min(minSize, size) : size;
    // Size 32 with `minSize` 30 tries 32, 30.4 and 30, and the last is returned even if it does
    // not fit. Without a `minSize` the first try is the last.
    for (float tried = size;; tried = std::max(smallest, tried * kShrinkStep)) {
        block.BreakLines(wraps ? (room.x + kSlack) / tried : TextBlock::kUnbounded);
        if (tried <= smallest || FitsIn(block, tried, room)) return tried;
    }
}

}  // namespace engine::ui
