#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A place in a tree of places: position, rotation and scale relative to a parent. The world pose is worked out when
/// it is asked for. A value that is not finite is refused with a logged error.
class Transform {
public:
    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return engine::EulerAngles(_localRotation); }
    void SetLocalPosition(Vec3 position) { SetLocalPose(position, _localRotation); }
    void SetLocalRotation(Quat rotation) { SetLocalPose(_localPosition, rotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalPose(Vec3 position, Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3{WorldMatrix()[3]}; }
    Quat Rotation() const { return Resolved()._worldRotation; }
    /// The product of the scales up the tree, which is exact unless a scaled parent has a rotated child.
    Vec3 WorldScale() const { return Resolved()._worldScale; }
    Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    const Mat4& WorldMatrix() const { return Resolved()._worldMatrix; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// Points are moved, rotated and scaled; vectors are rotated and scaled; directions are only rotated.
    Vec3 PointToWorld(Vec3 local) const { return Vec3{WorldMatrix() * Vec4{local, 1}}; }
    Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    Vec3 PointToLocal(Vec3 world) const { return VectorToLocal(world - Position()); }
    Vec3 VectorToLocal(Vec3 world) const;
    Vec3 DirectionToLocal(Vec3 world) const { return Inverse(Rotation()) * world; }

    /// By an offset in world space.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    /// About its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(_localRotation * Euler(degrees)); }
    void RotateAround(Vec3 pivot, Vec3 axis, float degrees);
    void LookAt(Vec3 target, Vec3 up = kUp);

    /// Changes whenever the world pose may have: compare it with the one last seen to skip work.
    uint32_t PoseVersion() const { return Resolved()._poseVersion; }

protected:
    Transform() = default;
    ~Transform() = default;

    /// Makes this the last child of `parent`, or a root.
    void Link(Transform* parent, bool keepWorldPose);

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

private:
    const Transform& Resolved() const {
        if (_stale) Resolve();
        return *this;
    }
    void Resolve() const;
    void MarkStale();

    Vec3 _localPosition;
    Quat _localRotation = kNoRotation;
    Vec3 _localScale{1};

    mutable bool _stale = true;  ///< When set, it is set on all descendants too.
    mutable uint32_t _poseVersion = 0;
    mutable Quat _worldRotation;
    mutable Vec3 _worldScale;
    mutable Mat4 _worldMatrix;
};

}  // namespace engine
