#pragma once

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/frustum.h"
#include "engine/render/quality.h"

namespace engine {

/// The box round the eye in which things cast shadows, as the sun sees it.
struct SunView {
    Mat4 toShadowMap;  ///< From the world to 0..1 on all three axes.
    Frustum frustum;
    float texel = 0;  ///< Metres.

    SunView() = default;
    SunView(const Vec3& centre, float radius, const Vec3& towardSun, int mapSize);
};

/// Everything about one picture except what stands in it.
struct View {
    Vec3 eye;
    Quat rotation;
    Lens lens;
    IVec2 size;
    Environment environment;
    QualitySettings quality;

    Mat4 projection;
    Mat4 viewProjection;
    Frustum frustum;
    SunView sun;

    View(const Vec3& eye, const Quat& rotation, const Lens& lens, IVec2 size, const Environment& environment,
         const QualitySettings& quality);

    Vec3 Forward() const { return rotation * kForward; }
    bool HasShadows() const { return quality.shadowMapSize > 0; }
    bool ShowsSky() const;
    /// The colour of the far distance.
    Color Haze() const;
    float DistanceTo(const Bounds& bounds) const { return Distance(eye, bounds.ClosestPoint(eye)); }
    /// How much of the world one pixel covers at that distance.
    float MetresPerPixel(float distance) const;
};

}  // namespace engine
