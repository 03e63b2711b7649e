#pragma once

#include <span>

#include "engine/core/bounds.h"
#include "engine/scene/scene_object.h"

namespace engine::ui {
class Box;
}

namespace game {

namespace TransformExtensions {

void SetGlobalX(engine::Transform& transform, float value);
void SetGlobalY(engine::Transform& transform, float value);
void SetGlobalZ(engine::Transform& transform, float value);
void SetLocalX(engine::Transform& transform, float value);
void SetLocalY(engine::Transform& transform, float value);
void SetLocalZ(engine::Transform& transform, float value);
void SetAnchoredX(engine::ui::Box& rect, float value);
void SetAnchoredY(engine::ui::Box& rect, float value);
void SetAnchoredZ(engine::ui::Box& rect, float value);

/// Whether `parent` is an ancestor; the object itself does not count.
inline bool CheckParent(const engine::SceneObject& tr, const engine::SceneObject& parent) {
    return &tr != &parent && tr.IsWithin(parent);
}

/// Of the highest ancestor that has one.
template <typename T>
engine::Ref<T> GetTopmostParentComponent(const engine::SceneObject& tr) {
    engine::Ref<T> topmost;
    for (const engine::SceneObject* above = tr.ParentOrNull(); above; above = above->ParentOrNull()) {
        if (const engine::Ref<T> found = above->Get<T>()) topmost = found;
    }
    return topmost;
}

}  // namespace TransformExtensions

namespace SceneObjectExtention {

/// Of the nearest ancestor that has one; the object itself does not count.
template <typename T>
engine::Ref<T> GetComponentInParents(const engine::SceneObject& startObject) {
    return startObject.Parent() ? startObject.Parent()->GetInParents<T>() : nullptr;
}

}  // namespace SceneObjectExtention

namespace Vector3Extention {

/// The earlier of two that are equally near; nothing from an empty list.
engine::Ref<engine::SceneObject> GetClosestPoint(engine::Vec3 v,
                                                 std::span<const engine::Ref<engine::SceneObject>> list);

}  // namespace Vector3Extention

namespace Matrix4x4Extentions {

/// From the one's own space into the other's.
engine::Mat4 TransformTo(const engine::Transform& from, const engine::Transform& to);
engine::Rect RectRelativeTo(const engine::ui::Box& rect, const engine::Transform& to);

}  // namespace Matrix4x4Extentions

namespace RectTransformExtensions {

/// Whether the second's anchored position lies strictly inside a box of the first's size round the first's.
bool Contains(const engine::ui::Box& rect1, const engine::ui::Box& rect2);

}  // namespace RectTransformExtensions

namespace LookAt2D {

/// Rolls `me` so that its x axis points at a point on the screen.
void LookAt2d(engine::Transform& me, engine::Vec2 target);
/// Takes the target's x and y for that point.
inline void LookAt2d(engine::Transform& me, const engine::Transform& target) {
    LookAt2d(me, engine::Vec2{target.Position()});
}

}  // namespace LookAt2D
}  // namespace game
