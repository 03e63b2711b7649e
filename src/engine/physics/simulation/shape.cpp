/*
 * Keeps a collider's geometry and its place in the simulation in step with its scene object.
 * Follow does nothing while the pose version is unchanged; otherwise it refreshes the geometry,
 * then joins anew or moves the lone object as needed. Join makes a solid under a body a piece of
 * it and gives other shapes with a form a collision object of their own. Withdraw undoes either.
 */
#include "engine/physics/simulation/shape.h"

#include "engine/core/log.h"
#include "engine/physics/simulation/body.h"
#include "engine/physics/simulation/space.h"
#include "engine/scene/scene_object.h"

namespace engine::simulation {
namespace {

bool Differ(const btTransform& a, const btTransform& b) {
    constexpr float kTolerance = 1e-8f;
    // Distances are squared, so origins may differ by 0.1 mm. Two rows of a rotation determine the
    // third.
    return a.getOrigin().distance2(b.getOrigin()) > kTolerance ||
           a.getBasis()[0].distance2(b.getBasis()[0]) + a.getBasis()[1].distance2(b.getBasis()[1]) > kTolerance;
}

}  // namespace

void Shape::Follow() {
    const SceneObject& object = collider.Object();
    if (_seenPose == object.PoseVersion()) return;
    _seenPose = object.PoseVersion();

    Space& space = Space::Get();
    Body* const body = space.FindBody(object);
    const bool isBodyDynamic = body && !body->IsKinematic();
    // No body and a kinematic one count alike, so a change between those two keeps the geometry.
    if (std::exchange(_wasBodyDynamic, isBodyDynamic) != isBodyDynamic) _isGeometryStale = true;
    // Must come before the checks below, since new geometry marks the join stale.
    const Geometry& geometry = CurrentGeometry();

    if (_isJoinStale || body != _body || object.Layer() != _layer) return Join(body);
    if (_alone) {
        // Space::Move wakes the neighbours, so an unchanged place is left alone.
        if (!(ObjectPlace() == _alone->getWorldTransform())) space.Move(*_alone, ObjectPlace());
    } else if (_body && geometry.shape && Differ(FindPlaceInBody(), _placeInBody)) {
        Join(body);
    }
}

void Shape::Leave() {
    Withdraw();
    _isJoinStale = true;
    Invalidate();
}

void Shape::InvalidateGeometry() {
    _isGeometryStale = true;
    Invalidate();
}

const Geometry& Shape::CurrentGeometry() {
    const Vec3 scale = collider.Object().WorldScale();
    // The tolerance is about a ten-thousandth of the scale. The constant lets a zero scale match
    // itself, which would otherwise rebuild every time.
    if (!_isGeometryStale && LengthSquared(scale - _scale) < 1e-8f * LengthSquared(scale) + 1e-12f) return _geometry;

    // The lone object holds a bare pointer to the old shape, which the assignment below may free.
    Withdraw();
    _geometry = collider.BuildGeometry(scale);
    if (!IsFinite(_geometry.center)) _geometry = {};
    if (_geometry.shape) {
        _geometry.shape->setUserPointer(this);
    } else if (collider.HasForm()) {
        Log::Error("{} is degenerate and collides with nothing", collider.Describe());
    }
    _scale = scale;
    _isGeometryStale = false;
    _isJoinStale = true;
    Space::Get().Invalidate();
    return _geometry;
}

// Leaves out the object's scale, because the geometry is built at its final size.
btTransform Shape::ObjectPlace() const {
    const SceneObject& object = collider.Object();
    return ToBullet(Pose{object.Position(), object.Rotation()}) * Shift(_geometry.center);
}

// Needs a joined shape: without a lone object it goes through _body, which is null after Withdraw.
btTransform Shape::Place() const { return _alone ? _alone->getWorldTransform() : _body->ObjectPlace() * _placeInBody; }

void Shape::Join(Body* body) {
    Withdraw();
    // Set for triggers and formless shapes too, so that Follow sees no change of body and
    // Space::Remove finds them by their owner.
    _body = body;
    _layer = collider.Object().Layer();
    _isJoinStale = false;
    if (!_geometry.shape) return;

    if (body && !collider.IsTrigger()) {
        _placeInBody = FindPlaceInBody();
        return body->AddPiece(*this);
    }
    _alone = std::make_unique<btCollisionObject>();
    _alone->setCollisionShape(_geometry.shape.get());
    _alone->setWorldTransform(ObjectPlace());
    Space::Get().Insert(*_alone, collider.IsTrigger() ? Role::Trigger : Role::Fixed);
}

void Shape::Withdraw() {
    if (_alone) Space::Get().Extract(*std::exchange(_alone, nullptr));
    if (_body) std::exchange(_body, nullptr)->RemovePiece(*this);
}

// Composed from local poses: world poses lose digits far from the origin, and every change rebuilds the body.
btTransform Shape::FindPlaceInBody() const {
    const SceneObject& root = _body->Object();
    Pose pose;
    // Each pass carries the pose one parent up. From (1, 0, 0), a parent at (0, 2, 0) with scale 2
    // and no turn gives (2, 2, 0). A collider on the body's own object skips the loop.
    for (const SceneObject* object = &collider.Object(); object != &root; object = object->ParentOrNull()) {
        pose = {object->LocalPosition() + object->LocalRotation() * (object->LocalScale() * pose.position),
                object->LocalRotation() * pose.rotation};
    }
    // The loop stops short of the root, whose scale still counts because the body itself has none.
    pose.position *= root.WorldScale();
    return ToBullet(pose) * Shift(_geometry.center);
}

}  // namespace engine::simulation
