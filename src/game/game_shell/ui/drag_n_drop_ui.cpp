/*
 * Moves a box by each drag's delta and raises an event at either end of the drag; while `IsActive`
 * is false, the box stays put.
 */
#include "game/game_shell/ui/drag_n_drop_ui.h"

#include "engine/ui/canvas.h"

namespace game {

using namespace engine;

void DragNDropUI::OnBeginDrag(const ui::Pointer&) {
    if (IsActive) OnDragStart.Raise();
}

void DragNDropUI::OnDrag(const ui::Pointer& pointer) {
    // At a canvas scale of 2, a delta of 10 moves the box by 5.
    MoveBy(pointer.delta / Object().GetInParents<ui::Canvas>()->ScaleFactor());
}

void DragNDropUI::OnEndDrag(const ui::Pointer&) {
    if (IsActive) OnDragEnd.Raise();
}

void DragNDropUI::OnPointerDown(const ui::Pointer&) { MoveBy(_offset); }

void DragNDropUI::MoveBy(Vec2 offset) const {
    if (IsActive) Area().SetAnchoredPosition(Area().AnchoredPosition() + offset);
}

}  // namespace game
