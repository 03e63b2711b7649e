/*
 * Keeps a local pose per node and derives world poses on demand. Setters store local values and
 * mark the subtree stale; the next world query resolves the parent, then this node. World-space
 * setters convert into the parent's space and end in the local ones, so the finite check and the
 * marking stay in one place.
 */
#include "engine/scene/transform.h"

#include "engine/core/log.h"

namespace engine {
namespace {

/// Divides by a scale, giving 0 along an axis that is squashed flat.
Vec3 Unscale(Vec3 v, Vec3 scale) {
    const auto divide = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : 0; };
    return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

}  // namespace

void Transform::SetLocalPose(Vec3 position, Quat rotation) {
    if (position == _localPosition && rotation == _localRotation) return;
    if (!IsFinite(position) || !IsFinite(rotation)) return Log::Error("A pose that is not finite was refused");
    _localPosition = position;
    // SetLocalPosition passes the stored rotation back in; skipping it here keeps it from being
    // normalized again at every move.
    if (rotation != _localRotation) _localRotation = Normalized(rotation);
    MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == _localScale) return;
    if (!IsFinite(scale)) return Log::Error("A scale that is not finite was refused");
    _localScale = scale;
    MarkStale();
}

void Transform::SetPosition(Vec3 position) { SetLocalPosition(_parent ? _parent->PointToLocal(position) : position); }

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    if (!_parent) return SetLocalPose(position, rotation);
    SetLocalPose(_parent->PointToLocal(position), Inverse(_parent->Rotation()) * rotation);
}

Vec3 Transform::VectorToLocal(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->VectorToLocal(world) : world;
    // Undoes the parents first, then the own rotation, then the scale. With no rotation and a
    // local scale of 2, a vector of 4 becomes 2.
    return Unscale(Inverse(_localRotation) * inParent, _localScale);
}

void Transform::RotateAround(Vec3 pivot, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPose(pivot + turn * (Position() - pivot), turn * Rotation());
}

void Transform::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = Normalized(target - Position());
    if (direction != Vec3{}) SetRotation(LookRotation(direction, up));
}

void Transform::Link(Transform* parent, bool keepWorldPose) {
    // Read before relinking, because afterwards they would be worked out under the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    MarkStale();

    if (!keepWorldPose) return;
    SetPose(position, rotation);
    SetLocalScale(_parent ? Unscale(scale, _parent->WorldScale()) : scale);
}

void Transform::Resolve() const {
    _worldMatrix = Compose(_localPosition, _localRotation, _localScale);
    _worldRotation = _localRotation;
    _worldScale = _localScale;
    if (_parent) {
        // WorldMatrix() brings the parent up to date, so it must come before the two direct reads
        // of the parent's fields below.
        _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
        _worldRotation = _parent->_worldRotation * _worldRotation;
        _worldScale *= _parent->_worldScale;
    }
    _stale = false;
    // Counts resolves, not changes: three moves between two reads raise it by one.
    ++_poseVersion;
}

void Transform::MarkStale() {
    // The descendants of a stale node are stale already, so repeated moves without a read walk the
    // subtree once.
    if (_stale) return;
    _stale = true;
    for (Transform* child : _children) child->MarkStale();
}

}  // namespace engine
