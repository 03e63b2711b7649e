/*
 * Small helpers that place and measure transforms and UI boxes. The axis setters read the whole
 * position, replace one component and write it back. The rectangle helper goes through
 * TransformTo, which takes points from one object's space into another's.
 */
#include "game/game_shell/extensions/transform_extensions.h"

#include "engine/render/camera.h"
#include "engine/ui/box.h"

namespace game {

using namespace engine;

namespace {

Vec3 With(Vec3 v, int axis, float value) {
    v[axis] = value;
    return v;
}

}  // namespace

namespace TransformExtensions {

void SetGlobalX(Transform& transform, float value) { transform.SetPosition(With(transform.Position(), 0, value)); }
void SetGlobalY(Transform& transform, float value) { transform.SetPosition(With(transform.Position(), 1, value)); }
void SetGlobalZ(Transform& transform, float value) { transform.SetPosition(With(transform.Position(), 2, value)); }
void SetLocalX(Transform& transform, float value) {
    transform.SetLocalPosition(With(transform.LocalPosition(), 0, value));
}
void SetLocalY(Transform& transform, float value) {
    transform.SetLocalPosition(With(transform.LocalPosition(), 1, value));
}
void SetLocalZ(Transform& transform, float value) {
    transform.SetLocalPosition(With(transform.LocalPosition(), 2, value));
}
void SetAnchoredX(ui::Box& rect, float value) { rect.SetAnchoredPosition({value, rect.AnchoredPosition().y}); }
void SetAnchoredY(ui::Box& rect, float value) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, value}); }
void SetAnchoredZ(ui::Box& rect, float value) { SetLocalZ(rect.Object(), value); }

}  // namespace TransformExtensions

// std::ranges::min must not get an empty range, hence the early return. Entries are dereferenced
// to measure them, so the list must hold live objects.
Ref<SceneObject> Vector3Extention::GetClosestPoint(Vec3 v, std::span<const Ref<SceneObject>> list) {
    if (list.empty()) return {};
    return std::ranges::min(list, {}, [v](const Ref<SceneObject>& object) { return Distance(v, object->Position()); });
}

Mat4 Matrix4x4Extentions::TransformTo(const Transform& from, const Transform& to) {
    // Read from right to left: out of the first's space into the world, then from the world into
    // the second's space.
    return glm::inverse(to.WorldMatrix()) * from.WorldMatrix();
}

Rect Matrix4x4Extentions::RectRelativeTo(const ui::Box& rect, const Transform& to) {
    const Mat4 matrix = TransformTo(rect.Object(), to);
    return {Vec2{matrix * Vec4{rect.LocalRect().min, 0, 1}}, Vec2{matrix * Vec4{rect.LocalRect().max, 0, 1}}};
}

bool RectTransformExtensions::Contains(const ui::Box& rect1, const ui::Box& rect2) {
    // Half the size on either side: with a 100 by 40 box, an offset of (49, 19) is inside and (50,
    // 0) is not.
    return glm::all(glm::lessThan(glm::abs(rect2.AnchoredPosition() - rect1.AnchoredPosition()), rect1.Size() / 2.f));
}

void LookAt2D::LookAt2d(Transform& me, Vec2 target) {
    const Vec3 toward = Camera::Main()->ScreenToWorld({target, 0}) - me.Position();
    // Depth is dropped, so the angle is measured in the XY plane alone.
    const float angle = Angle(kRight, {toward.x, toward.y, 0});
    // The angle has no sign of its own, so the side comes from y: toward (1, 1) gives 45, toward
    // (1, -1) gives -45.
    me.SetEulerAngles({0, 0, toward.y > 0 ? angle : -angle});
}

}  // namespace game
