#pragma once

#include <limits>
#include <optional>

#include "engine/core/layers.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

struct CastHit {
    Ref<Collider> collider;
    Ref<RigidBody> body;  ///< Empty for scenery.
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

/// What a cast can hit.
struct CastFilter {
    LayerMask layers = LayerMask::AllBut({kIgnoreRaycastLayer});
    bool hitsTriggers = false;
    Ref<RigidBody> ignoredBody;
};

/// The simulation as a whole.
class Physics {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};

    /// Hooks the simulation into the frame loop.
    static void Install();

    /// At first every layer collides with every other. The rule holds for triggers and wheels too.
    static void SetLayersCollide(int first, int second, bool collide);
    static bool LayersCollide(int first, int second);

    /// The nearest hit. Casts see the poses of the last step, and overlook a collider that they start inside.
    static std::optional<CastHit> CastRay(Vec3 origin, Vec3 direction,
                                          float distance = std::numeric_limits<float>::infinity(),
                                          const CastFilter& filter = {});
    static std::optional<CastHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float distance,
                                             const CastFilter& filter = {});
};

}  // namespace engine
