/*
 * Connects clicks and toggle changes to virtual methods that subclasses fill in. PointerClickBase
 * filters raw taps, while ButtonClickHandler and ToggleButton subscribe to the control on their
 * own object in OnCreate, so an override of OnCreate must call the base.
 */
#include "game/framework/views/click_handlers.h"

#include "engine/ui/animator.h"

namespace game {

using namespace engine;

namespace {

/// Lets a control's animations run during a pause, and about its middle.
void PrepareAnimation(SceneObject& control, bool centerPivot) {
    if (const auto animator = control.Get<ui::Animator>()) animator->unscaledTime = true;
    if (centerPivot) RectTransformUtils::CenterPivot(ui::Box::Of(control));
}

}  // namespace

void RectTransformUtils::CenterPivot(ui::Box& rt) {
    const Vec3 position = rt.Object().LocalPosition();
    // The pivot's move in the parent's units: from a corner pivot (0, 0), a 200 by 100 box at
    // scale 1 shifts by (100, 50). The position was read before the pivot changes.
    const Vec2 shift = MultiplyV2({ui::kCenter - rt.Pivot(), rt.Size(), rt.Object().LocalScale()});
    rt.SetPivot(ui::kCenter).Object().SetLocalPosition(position + Vec3{shift, 0});
}

Vec2 RectTransformUtils::MultiplyV2(std::initializer_list<Vec2> items) {
    Vec2 product{1};
    for (const Vec2& item : items) product *= item;
    return product;
}

void PointerClickBase::OnPointerClick(const ui::Pointer& eventData) {
    const auto selectable = Object().Get<ui::Control>();
    // Without a control on the object, the tap goes through.
    if (!selectable || selectable->interactable) Click(eventData);
}

void ButtonClickHandler::OnCreate() {
    Object().Get<ui::Button>()->OnClick.Add(this, &ButtonClickHandler::OnButtonClick);
    PrepareAnimation(Object(), center_pivot);
}

void ToggleButton::OnCreate() {
    toggle().OnValueChanged.Add(this, &ToggleButton::OnValueChanged);
    PrepareAnimation(Object(), center_pivot);
}

}  // namespace game
