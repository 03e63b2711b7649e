/*
 * Fits a scene once to the shape of the screen: the camera's orthographic size, and the positions
 * of objects placed against its edges. SmartAspectRatio finds the table row for the screen and
 * blends between keeping height and keeping width. Alignment gets a world rectangle from the
 * virtual Area(), makes a Ruler from it for each axis, and sets the position from origin, unit and
 * offset. It does not follow later camera changes, so the camera must have its final size before
 * Apply runs.
 */
#include "game/framework/views/alignment.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/framework/views/safe_area.h"
#include "game/framework/views/view_utils.h"

namespace game {

using namespace engine;

namespace {

/// Where an offset counts from along one axis, and in which unit.
struct Ruler {
    float origin;
    float unit = 1;

    // The inverse of `origin + unit * offset`. Unit 0 belongs to `none`, where dividing would
    // fail.
    float Offset(float position) const { return unit == 0 ? 0 : (position - origin) / unit; }
};

/// The two enumerations are numbered alike: `first` is the left or top edge, `last` the opposite one.
template <typename Align>
Ruler RulerFor(Align align, float first, float last, float current) {
    const float middle = (first + last) / 2;
    // Indexed by the enumeration's value, so the order must match both enumerations. On the
    // vertical axis `last` is the lower edge; the absolute value keeps a positive share pointing
    // up there too.
    const Ruler rulers[]{{current, 0}, {first}, {middle}, {last}, {middle, std::abs(last - middle)}};
    return rulers[static_cast<int>(align)];
}

}  // namespace

// With size 5, a design of 1.6 and a screen of 2, fraction 0 gives 5, fraction 2 gives 1.6 * 5 / 2
// = 4, and fraction 1 about 4.44.
float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
    return defaultAspect * size / (aspect + (1 - fraction / 2) * (defaultAspect - aspect));
}

void SmartAspectRatio::OnCreate() {
    ResizeCamera();
    // The new size is computed from the present one, so a second run would scale it again.
    Destroy(this);
}

void SmartAspectRatio::ResizeCamera() const {
    const bool landscape = Screen::Height() < Screen::Width();
    const Vec2 design{defaultAspectX, defaultAspectY};
    const float ratio = landscape ? Screen::Aspect() : 1 / Screen::Aspect();
    const float designRatio = landscape ? design.x / design.y : design.y / design.x;
    if (Approximately(ratio, designRatio)) return;

    const int hundredths = RoundToInt(ratio * 100);
    // Rows must go from wide to narrow, since the first match wins. A ratio of 1.6 gives 160:
    // 17:10 (170) is too wide, 16:10 matches.
    const auto row = std::ranges::find_if(aspects, [&](const Aspect& a) { return a.x * 100 / a.y <= hundredths; });
    if (row == aspects.end() || row->type == 0) return;
    Camera& camera = *Object().Get<Camera>();
    camera.orthographicSize = SizeForAspect(camera.orthographicSize, camera.Aspect(), row->type, designRatio);
}

void Alignment::GetRelativePosition() {
    const Rect area = Alignment::Area();
    const Vec3 position = Object().Position();
    xOffset = RulerFor(hAlign, area.min.x, area.max.x, position.x).Offset(position.x);
    yOffset = RulerFor(vAlign, area.max.y, area.min.y, position.y).Offset(position.y);
    hAlign = Horizontal::centerRelative;
    vAlign = Vertical::centerRelative;
}

Rect Alignment::Area() const {
    return {GetScreen::ScreenToWorldPoint({}), GetScreen::ScreenToWorldPoint({Screen::Size(), 0})};
}

void Alignment::OnCreate() {
    if (awakeApply) Apply();
}

void Alignment::OnStart() {
    if (!awakeApply) Apply();
}

void Alignment::Apply() const {
    const Rect area = Area();
    const Vec3 position = Object().Position();
    const Ruler x = RulerFor(relative ? Horizontal::centerRelative : hAlign, area.min.x, area.max.x, position.x);
    const Ruler y = RulerFor(relative ? Vertical::centerRelative : vAlign, area.max.y, area.min.y, position.y);
    // In a view from -8 to 8, `left` with offset 1 gives -7, and centerRelative with 0.5 gives 0 +
    // 8 * 0.5 = 4. For `none` the unit is 0, so the coordinate stays.
    Object().SetPosition({x.origin + x.unit * xOffset, y.origin + y.unit * yOffset, position.z});
}

Rect SafeAreaAlignment::Area() const {
    if (!relativeSafeArea) return Alignment::Area();
    return {SafeAreaContainer::MinSafeAreaWorld(), SafeAreaContainer::MaxSafeAreaWorld()};
}

}  // namespace game
