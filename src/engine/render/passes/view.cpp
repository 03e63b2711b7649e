/*
 * Derives, once per picture, the matrices, frustum and sun box that the passes read. The View
 * constructor builds them in member order, projection before view-projection before frustum, so
 * reordering those members would feed later ones unset values. The sun's box is fitted last and
 * stays at its defaults when shadows are off.
 */
#include "engine/render/passes/view.h"

namespace engine {

SunView::SunView(const Vec3& centre, float radius, const Vec3& towardSun, int mapSize)
    : texel(2 * radius / static_cast<float>(mapSize)) {
    constexpr float kTallestCaster = 120;
    const Quat rotation = LookRotation(-towardSun);
    // Moving by whole texels keeps the edges of shadows from crawling as the camera moves.
    const Vec3 snapped = rotation * (glm::round(Inverse(rotation) * centre / texel) * texel);
    // The near plane lies behind the centre, towards the sun, so that tall things outside the box
    // still cast into it.
    const Lens lens{
        .nearClip = -radius - kTallestCaster, .farClip = 2 * radius, .orthographic = true, .orthographicSize = radius};
    const Mat4 toClip = lens.Projection(1) * ViewFrom(snapped, rotation);
    frustum = Frustum(toClip);
    toShadowMap = Compose(Vec3(0.5f), kNoRotation, Vec3(0.5f)) * toClip;
}

View::View(const Vec3& eye, const Quat& rotation, const Lens& lens, IVec2 size, const Environment& environment,
           const QualitySettings& quality)
    : eye(eye),
      rotation(rotation),
      lens(lens),
      size(size),
      environment(environment),
      quality(quality),
      projection(lens.Projection(static_cast<float>(size.x) / static_cast<float>(size.y))),
      viewProjection(projection * ViewFrom(eye, rotation)),
      frustum(viewProjection) {
    if (!HasShadows()) return;
    const float reach = std::min(quality.shadowDistance, environment.sun.shadowReach);
    // The box runs from a tenth of the reach behind the eye to the full reach ahead: for 50 m,
    // centre 22.5 and radius 27.5.
    sun = SunView(eye + Forward() * (reach * 0.45f), reach * 0.55f, environment.sun.Direction(), quality.shadowMapSize);
}

bool View::ShowsSky() const {
    return environment.sky.visible && !lens.orthographic && !(environment.fog.enabled && environment.fog.hidesSky);
}

Color View::Haze() const { return environment.fog.enabled ? environment.fog.color : environment.sky.horizon; }

float View::MetresPerPixel(float distance) const {
    // Without perspective, distance does not change the scale.
    const float depth = lens.orthographic ? 1 : std::max(distance, lens.nearClip);
    return 2 * depth / (projection[1][1] * static_cast<float>(size.y));
}

}  // namespace engine
