/*
 * Answers ray, sphere and overlap queries against the shapes in the space. Both casts first gather
 * shapes whose bounds meet a box around the whole path, then test them exactly and keep the
 * nearest hit. Rays are handed to the shape's own geometry in its local space, while spheres are
 * swept by Bullet.
 */
#include "engine/physics/simulation/casts.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/simulation/space.h"

namespace engine::simulation {
namespace {

Bounds PathBounds(const Ray& ray, float reach, float radius) {
    Bounds bounds = Bounds::Around(ray.origin, Vec3(2 * radius));
    bounds.Include(Bounds::Around(ray.At(reach), Vec3(2 * radius)));
    return bounds;
}

bool Overlap(const btCollisionShape& first, const btTransform& firstPlace, const btCollisionShape& second,
             const btTransform& secondPlace) {
    if (!first.isConvex() || !second.isConvex()) return false;
    // The distance is between the shapes' cores; their margins, which are all of a sphere, lie round those.
    btGjkEpaSolver2::sResults result;
    if (btGjkEpaSolver2::Distance(static_cast<const btConvexShape*>(&first), firstPlace,
                                  static_cast<const btConvexShape*>(&second), secondPlace, {1, 0, 0}, result)) {
        // Two spheres of radius 0.5 have points for cores, so at 0.9 m apart they overlap, since
        // 0.9 < 0.5 + 0.5. Exact touching does not count.
        return result.distance < first.getMargin() + second.getMargin();
    }
    // Distance also fails when the cores themselves intersect, which is an overlap; a solver that
    // gave up counts as none.
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

}  // namespace

std::optional<ShapeHit> CastRay(const Ray& ray, float reach, float skin, const ShapeFilter& accepts,
                                float leastFacing) {
    std::optional<ShapeHit> nearest;
    Space::Get().ForEachShapeIn(PathBounds(ray, reach, skin), [&](const Shape& shape) {
        if (!accepts(shape)) return;
        const btTransform place = shape.Place();
        const Ray local{FromBullet(place.invXform(ToBullet(ray.origin))),
                        FromBullet(ToBullet(ray.direction) * place.getBasis())};
        const std::optional<SurfaceHit> hit = shape.Form().CastRay(local, reach, skin);
        if (!hit || hit->distance > reach || -Dot(hit->normal, local.direction) < leastFacing) return;
        // Shortening the reach makes later shapes beat this hit, so no separate comparison is
        // needed.
        reach = hit->distance;
        nearest = {&shape, ray.At(reach), FromBullet(place.getBasis() * ToBullet(hit->normal)), reach};
    });
    return nearest;
}

std::optional<ShapeHit> CastSphere(const Ray& ray, float reach, float radius, const ShapeFilter& accepts) {
    const btSphereShape sphere(radius);
    const btTransform from = Shift(ray.origin);
    const btTransform to = Shift(ray.At(reach));
    const Bounds path = PathBounds(ray, reach, radius);
    std::optional<ShapeHit> nearest;
    Space::Get().ForEachShapeIn(path, [&](const Shape& shape) {
        const btTransform place = shape.Place();
        btCollisionShape& form = *shape.Form().shape;
        // Convex shapes that the sphere touches at its start are passed over, so a cast can leave
        // them. Overlap is false for other shapes, which are swept regardless.
        if (!accepts(shape) || !path.Overlaps(shape.Form().BoundsAt(place)) || Overlap(sphere, from, form, place))
            return;

        btCollisionObject target;
        btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
        btCollisionWorld::objectQuerySingle(&sphere, from, to, &target, &form, place, result, 0);
        // The distance is how far the sphere's centre travels, not how far off the point is: a
        // fraction of 0.25 over 8 m gives 2 m.
        const float distance = result.m_closestHitFraction * reach;
        if (!result.hasHit() || (nearest && nearest->distance <= distance)) return;
        nearest = {&shape, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld), distance};
    });
    return nearest;
}

bool Overlap(const Shape& first, const Shape& second) {
    return Overlap(*first.Form().shape, first.Place(), *second.Form().shape, second.Place());
}

}  // namespace engine::simulation
