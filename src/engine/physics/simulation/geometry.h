#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/simulation/bullet_math.h"

namespace engine {
class TerrainData;
}

namespace engine::simulation {

struct SurfaceHit {
    float distance = 0;
    Vec3 normal;
};

/// A collider's form at its final size.
struct Geometry {
    std::shared_ptr<btCollisionShape> shape;  ///< Null when the input had no form.
    Vec3 center;                              ///< Where the shape's origin lies in the collider's space.
    std::vector<Vec4> planes;                 ///< Of a box or hull: inside is where dot(xyz, p) + w < 0.

    static Geometry Box(Vec3 size, Vec3 center);
    static Geometry Sphere(float radius, Vec3 center);
    static Geometry Capsule(float radius, float height, int axis, Vec3 center);
    static Geometry Hull(std::vector<Vec3> points);
    static Geometry Shell(std::vector<Vec3> vertices, std::span<const uint32_t> indices);
    static Geometry Terrain(std::shared_ptr<const TerrainData> data, Vec3 scale);

    Bounds BoundsAt(const btTransform& place) const;
    /// In the shape's own space. With a `skin`, boxes and hulls count as that much thicker for being hit, though the
    /// answer lies in the plane of the true face: a ray that bridges cracks and never reports an edge's normal.
    std::optional<SurfaceHit> CastRay(const Ray& ray, float reach, float skin) const;
    void AppendTriangles(const btTransform& place, std::vector<Vec3>& corners) const;
};

}  // namespace engine::simulation
