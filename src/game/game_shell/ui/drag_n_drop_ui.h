#pragma once

#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace engine {
class Camera;
}

namespace game {

/// Lets a finger carry its box about, while `IsActive`.
class DragNDropUI : public engine::ui::Element, public engine::ui::PointerHandler, public engine::ui::DragHandler {
public:
    // Set by the template.
    bool IsActive = false;
    engine::Vec2 _offset;  ///< By which it jumps when it is pressed.

    engine::Event<> OnDragStart;
    engine::Event<> OnDragEnd;

    void OnBeginDrag(const engine::ui::Pointer& pointer) override;
    void OnDrag(const engine::ui::Pointer& pointer) override;
    void OnEndDrag(const engine::ui::Pointer& pointer) override;
    void OnPointerDown(const engine::ui::Pointer& pointer) override;

protected:
    engine::Ref<engine::Camera> _mainCamera;  ///< For the kinds that need one; this one does not.

private:
    void MoveBy(engine::Vec2 offset) const;
};

}  // namespace game
