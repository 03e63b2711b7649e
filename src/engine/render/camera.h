#pragma once

#include "engine/core/bounds.h"
#include "engine/core/layers.h"
#include "engine/render/listed.h"

namespace engine {

struct Lens {
    float fieldOfView = 60;  ///< Vertical, in degrees.
    float nearClip = 0.2f;
    float farClip = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the view's height, in metres.

    /// From view space (+z ahead) to clip space.
    Mat4 Projection(float aspect) const;
};

/// From the world to the space of an eye at that pose.
Mat4 ViewFrom(const Vec3& position, const Quat& rotation);

/// Looks along its object's +z and fills the screen.
class Camera : public Listed<Camera>, public Lens {
public:
    // Set by the template.
    LayerMask visibleLayers = LayerMask::All();
    int priority = 0;  ///< Of the enabled cameras the highest is the main one; among equals, the last enabled.

    /// The camera whose view is shown; empty when none is enabled.
    static Ref<Camera> Main();

    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ViewProjection() const;

    /// x and y run from 0 to 1 across the view, from its bottom left; z is the distance ahead in metres.
    Vec3 WorldToViewport(const Vec3& point) const;
    Vec3 ViewportToWorld(const Vec3& point) const;
    /// The same with x and y in pixels.
    Vec3 WorldToScreen(const Vec3& point) const;
    Vec3 ScreenToWorld(const Vec3& point) const;
    Ray ScreenRay(const Vec2& pixel) const;

private:
    void OnEnable() override;

    uint64_t _enabledAs = 0;  ///< Its place in the order of enabling.
};

/// On the main camera's object: finishes the picture with darker corners and, at the top levels, smooth edges.
class PostProcess : public Component {
public:
    // Set by the template.
    float vignette = 0.3f;  ///< How much darker the corners are, from 0 to 1.
};

}  // namespace engine
