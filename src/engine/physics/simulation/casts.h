#pragma once

#include <functional>
#include <optional>

#include "engine/physics/simulation/shape.h"

namespace engine::simulation {

struct ShapeHit {
    const Shape* shape;
    Vec3 point;
    Vec3 normal;
    float distance;
};

using ShapeFilter = std::function<bool(const Shape&)>;

/// For `skin`, see Geometry::CastRay. Faces whose normal leans further from the ray's way back than `leastFacing`, a
/// cosine, are overlooked.
std::optional<ShapeHit> CastRay(const Ray& ray, float reach, float skin, const ShapeFilter& accepts,
                                float leastFacing = 0);
std::optional<ShapeHit> CastSphere(const Ray& ray, float reach, float radius, const ShapeFilter& accepts);
/// False when either is not convex.
bool Overlap(const Shape& first, const Shape& second);

}  // namespace engine::simulation
