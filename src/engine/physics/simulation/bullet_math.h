#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/bounds.h"
#include "engine/core/math.h"

/// The side of engine/physics that talks to Bullet. Its algebra has no handedness, so no axis is flipped.
namespace engine::simulation {

struct Pose {
    Vec3 position;
    Quat rotation = kNoRotation;

    bool operator==(const Pose&) const = default;
};

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Pose& pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform Shift(Vec3 offset) { return btTransform(btMatrix3x3::getIdentity(), ToBullet(offset)); }

}  // namespace engine::simulation
