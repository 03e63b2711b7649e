/*
 * Runs widgets that keep no state of their own. RunPass takes the first touch and raises OnPass;
 * each widget called from there tests that touch against its rectangle, queues what it looks like
 * and returns the outcome, while values such as a slider's stay with the caller. Draw later paints
 * the queue in order, so later widgets lie on top. The queue, the touch, the press position and
 * the scroll state are shared by all widgets and hold for the current pass.
 */
#include "engine/ui/immediate.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/ui/brush.h"
#include "engine/ui/text/text_block.h"

namespace engine::ui {
namespace {

constexpr Color kPlate{0.1f, 0.1f, 0.12f, 0.7f};
constexpr Color kLitPlate{0.35f, 0.35f, 0.4f, 0.85f};
constexpr float kClickSlop = 12;  ///< Pixels that a finger may stray and still click.
constexpr float kWheelStep = 60;

/// A plate with a text on it; either may be missing.
struct Item {
    Rect rect;
    std::optional<Rect> clip;
    Color plate = kClear;
    std::string text;
    float size = 0;
    Vec2 alignment = kCenter;
};

std::vector<Item> items;
std::optional<Touch> finger;
Vec2 pressPosition;
std::optional<Rect> scrollClip;
Vec2 scrollOrigin;

Rect ToScreen(Immediate::Area area) {
    // Areas count downward and the screen upward: on a screen 1000 high, y 100 with height 50
    // becomes 850 to 900.
    const Vec2 corner{scrollOrigin.x + area.x, static_cast<float>(Screen::Height()) - scrollOrigin.y - area.y};
    return {corner - Vec2{0, area.height}, corner + Vec2{area.width, 0}};
}

// Goes by where the press began, not where the finger is now, so a slider still follows a finger
// that has slid off it. The clip keeps parts that are scrolled out of view from being pressed.
bool IsHeld(const Rect& rect) { return finger && rect.Intersection(scrollClip.value_or(rect)).Contains(pressPosition); }

bool ShowButton(Immediate::Area area, bool lit, std::string text, float size) {
    const Rect rect = ToScreen(area);
    items.push_back({rect, scrollClip, lit || IsHeld(rect) ? kLitPlate : kPlate, std::move(text), size});
    // IsHeld must come first, since it ensures that there is a finger to read. The slop keeps a
    // drag that scrolls the view from clicking the button it began on.
    return IsHeld(rect) && finger->phase == TouchPhase::Ended && Distance(finger->position, pressPosition) < kClickSlop;
}

}  // namespace

void Immediate::Text(Area area, std::string text, float size) {
    items.push_back({ToScreen(area), scrollClip, kClear, std::move(text), size, kTopLeft});
}

bool Immediate::Button(Area area, std::string text, float size) {
    return ShowButton(area, false, std::move(text), size);
}

bool Immediate::Toggle(Area area, bool on, std::string text, float size) {
    return ShowButton(area, on, std::move(text), size) != on;
}

float Immediate::Slider(Area area, float value, float min, float max) {
    const Rect rect = ToScreen(area);
    // Half a knob is kept free at both ends, so the knob stays on the plate at `min` and `max`.
    const float half = area.height / 4, left = rect.min.x + half, right = rect.max.x - half;
    if (IsHeld(rect)) value = Lerp(min, max, InverseLerp(left, right, finger->position.x));
    const float knob = Lerp(left, right, InverseLerp(min, max, value));
    items.push_back({Insets{0, area.height / 3}.Inside(rect), scrollClip, kPlate});
    items.push_back({{{knob - half, rect.min.y}, {knob + half, rect.max.y}}, scrollClip, kWhite});
    return value;
}

float Immediate::BeginScroll(Area view, float scroll, float contentHeight) {
    const Rect rect = ToScreen(view);
    if (IsHeld(rect)) scroll += finger->delta.y;
    if (rect.Contains(Input::PointerPosition())) scroll -= Input::Scroll().y * kWheelStep;
    // Content shorter than the view stays at 0, since the upper limit would otherwise be negative.
    scroll = Clamp(scroll, 0, std::max(0.f, contentHeight - view.height));
    scrollClip = rect;
    // With the view at y 100 and `scroll` 30, content begins at 70, of which the clip hides the
    // first 30 pixels. Scroll views do not nest: EndScroll clears the state and restores no outer
    // one.
    scrollOrigin = {view.x, view.y - scroll};
    return scroll;
}

void Immediate::EndScroll() {
    scrollClip.reset();
    scrollOrigin = {};
}

float Immediate::LineHeight(float size) { return TextBlock::kLineHeight * size; }

void Immediate::RunPass() {
    items.clear();
    finger = Input::Touches().empty() ? std::nullopt : std::optional{Input::Touches().front()};
    // Kept through the later frames of the touch, because IsHeld and the click test both need it.
    if (finger && finger->phase == TouchPhase::Began) pressPosition = finger->position;
    try {
        OnPass.Raise();
    } catch (const std::exception& error) {
        ReportFailure("An immediate-mode overlay", error);
    }
    // Also covers a handler that threw or left its scroll view open, which would otherwise shift
    // and clip the next pass.
    EndScroll();
}

void Immediate::Draw(Overlay& overlay) {
    for (const Item& item : items) {
        const Surface surface{.clip = item.clip};
        Brush brush{overlay.screen, surface, true};
        if (item.plate.a > 0) brush.Quad(item.rect, {item.plate});
        if (item.text.empty() || item.size <= 0) continue;
        TextBlock block{item.text, Font{}, true};
        // Text is measured in ems, so a width of 320 at size 32 breaks lines at 10.
        block.BreakLines(item.rect.Width() / item.size);
        const TextBlock::Placement place{item.rect, item.alignment, item.size};
        block.DrawSilhouette(brush, place, kBlack, 0.06f);
        block.Draw(brush, place, kWhite, kWhite);
    }
}

}  // namespace engine::ui
