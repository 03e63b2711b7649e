#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

class SceneObject;

struct ContactPoint {
    Vec3 point{};   ///< On this side's surface, where the step has left it.
    Vec3 normal{};  ///< Points into this side.
};

/// What happened between two colliders during one step, as one of them saw it. While the hooks run, objects stand at
/// their simulated poses; later in the frame they are interpolated, so turn points into local space at once.
struct Contact {
    Ref<Collider> ownCollider;
    Ref<Collider> otherCollider;       ///< Empty when the contact ends because that collider was destroyed.
    Ref<RigidBody> otherBody;          ///< Empty for scenery.
    Ref<SceneObject> otherObject;      ///< The other body's object, or without a body the other collider's.
    Vec3 relativeVelocity{};           ///< The other side's less this side's, from before the hit; m/s.
    Vec3 impulse{};                    ///< What this side received, summed over the step; N s.
    std::vector<ContactPoint> points;  ///< One to four; none when the contact ends.
};

}  // namespace engine
