/*
 * Maps points between the world, the view and the screen, and picks the main camera. The viewport
 * conversions scale by the lens's half extents at the point's distance, so they need no matrix
 * inverse; the screen versions and the ray build on them.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/screen.h"

namespace engine {

namespace {

// The 1 leaves z, a distance in metres, unscaled.
Vec3 ScreenScale() { return {Vec2(Screen::Size()), 1}; }

/// Half the width and height that a lens takes in at that distance ahead.
Vec2 HalfView(const Lens& lens, float aspect, float distance) {
    // A perspective lens of 60 degrees takes in 10 x tan 30 = 5.77 m above the axis at 10 m; an
    // orthographic one ignores the distance.
    const float height =
        lens.orthographic ? lens.orthographicSize : distance * std::tan(lens.fieldOfView * kDegToRad / 2);
    return {height * aspect, height};
}

}  // namespace

Mat4 Lens::Projection(float aspect) const {
    if (!orthographic) return glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearClip, farClip);
    const Vec2 half = HalfView(*this, aspect, 0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Mat4 ViewFrom(const Vec3& position, const Quat& rotation) {
    // Undoes a pose: the inverse rotation applies to the point and to the negated position alike.
    return Compose(Inverse(rotation) * -position, Inverse(rotation));
}

Ref<Camera> Camera::Main() {
    // Pairs compare by priority first, and by the order of enabling only among equals.
    const auto rank = [](const Camera* camera) { return std::pair(camera->priority, camera->_enabledAs); };
    return All().empty() ? nullptr : std::ranges::max(All(), {}, rank);
}

float Camera::Aspect() const { return Screen::Aspect(); }

Mat4 Camera::ViewMatrix() const { return ViewFrom(Object().Position(), Object().Rotation()); }

Mat4 Camera::ViewProjection() const { return Projection(Aspect()) * ViewMatrix(); }

Vec3 Camera::WorldToViewport(const Vec3& point) const {
    const Vec3 seen = Object().DirectionToLocal(point - Object().Position());
    const Vec2 half = HalfView(*this, Aspect(), seen.z);
    // In perspective the extents are 0 in the eye's own plane, where dividing would fail.
    return {half.y == 0 ? Vec2(0) : Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
    const Vec2 across = (Vec2(point) * 2.0f - 1.0f) * HalfView(*this, Aspect(), point.z);
    return Object().Position() + Object().DirectionToWorld({across, point.z});
}

Vec3 Camera::WorldToScreen(const Vec3& point) const { return WorldToViewport(point) * ScreenScale(); }

Vec3 Camera::ScreenToWorld(const Vec3& point) const { return ViewportToWorld(point / ScreenScale()); }

Ray Camera::ScreenRay(const Vec2& pixel) const {
    const Vec3 origin = ScreenToWorld({pixel, nearClip});
    // A second point of the same pixel, 100 m further on, gives the direction for both kinds of
    // lens.
    return {origin, Normalized(ScreenToWorld({pixel, nearClip + 100}) - origin)};
}

void Camera::OnEnable() {
    static uint64_t enabledSoFar = 0;
    Listed::OnEnable();
    _enabledAs = ++enabledSoFar;
}

}  // namespace engine
