/*
 * Connects the simulated space to the frame loop and answers casts against it. Install hooks the
 * space in before, during and after the physics step. Both kinds of cast go through CastWith,
 * which checks the input, refreshes the space, filters shapes and turns the hit into the colliders
 * and bodies that callers know.
 */
#include "engine/physics/physics.h"

#include "engine/core/clock.h"
#include "engine/physics/simulation/casts.h"
#include "engine/physics/simulation/space.h"
#include "engine/scene/frame_loop.h"

namespace engine {

using namespace simulation;

namespace {

constexpr float kLongestCast = 10'000;

template <typename Cast>
std::optional<CastHit> CastWith(Cast cast, Vec3 origin, Vec3 direction, float distance, float radius,
                                const CastFilter& filter) {
    const Ray ray{origin, Normalized(direction)};
    // Written as a negation so that a NaN distance is refused too. An infinite one passes and is
    // capped below.
    if (!IsFinite(origin + direction + radius) || ray.direction == Vec3{} || !(distance > 0)) return {};
    Space::Get().Refresh();
    // The body is tested for null first so that scenery, which has none, is not taken for an empty
    // `ignoredBody`.
    const auto accepts = [&](const Shape& shape) {
        const Body* body = shape.OwningBody();
        return filter.layers.Has(shape.Layer()) && (filter.hitsTriggers || !shape.collider.IsTrigger()) &&
               !(body && filter.ignoredBody == &body->owner);
    };
    const std::optional<ShapeHit> hit = cast(ray, std::min(distance, kLongestCast), radius, accepts);
    if (!hit) return {};
    Body* const body = hit->shape->OwningBody();
    return CastHit{hit->shape->collider, body ? &body->owner : nullptr, hit->point, hit->normal, hit->distance};
}

}  // namespace

void Physics::Install() {
    FrameLoop::Add(Stage::BeforePhysicsStep, [] { Space::Get().BeforeStep(); });
    FrameLoop::Add(Stage::PhysicsStep, [] { Space::Get().Step(Clock::FixedDelta()); });
    FrameLoop::Add(Stage::AfterPhysics, [] { Space::Get().Show(Clock::StepFraction()); });
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    Space::Get().SetLayersCollide(first, second, collide);
}

bool Physics::LayersCollide(int first, int second) { return Space::Get().LayersCollide(first, second); }

std::optional<CastHit> Physics::CastRay(Vec3 origin, Vec3 direction, float distance, const CastFilter& filter) {
    const auto cast = [](const Ray& ray, float reach, float skin, const ShapeFilter& accepts) {
        return simulation::CastRay(ray, reach, skin, accepts);
    };
    return CastWith(cast, origin, direction, distance, 0, filter);
}

std::optional<CastHit> Physics::CastSphere(Vec3 origin, float radius, Vec3 direction, float distance,
                                           const CastFilter& filter) {
    // A radius of zero or less becomes 0.001; a NaN comes through std::max unchanged and CastWith
    // refuses it.
    return CastWith(simulation::CastSphere, origin, direction, distance, std::max(radius, 1e-3f), filter);
}

}  // namespace engine
