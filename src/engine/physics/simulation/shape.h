#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/collider.h"
#include "engine/physics/simulation/geometry.h"

namespace engine::simulation {

class Body;

/// A collider in the simulation. A solid with a body is a piece of that body; scenery and triggers stand alone.
class Shape {
public:
    explicit Shape(Collider& owner) : collider(owner) {}

    /// The shape that a library shape or lone object stands for; null for any other.
    static Shape* Of(const btCollisionShape& shape) { return static_cast<Shape*>(shape.getUserPointer()); }
    static Shape& Of(const Collider& collider) { return *collider._shape; }

    /// Catches up with its object's pose, scale, layer and place in the tree.
    void Follow();
    void Leave();
    /// Has the next Follow look at everything again.
    void Invalidate() { _seenPose = 0; }
    void InvalidateGeometry();

    /// Its geometry and where that stands by the object's present pose; these two work also while it is disabled.
    const Geometry& CurrentGeometry();
    btTransform ObjectPlace() const;

    const Geometry& Form() const { return _geometry; }
    /// Where the simulation has it.
    btTransform Place() const;
    /// In the space of its body's object.
    const btTransform& PlaceInBody() const { return _placeInBody; }
    Body* OwningBody() const { return _body; }
    int Layer() const { return _layer; }

    Collider& collider;
    int id = 0;  ///< Rises in the order of enabling, and so orders contacts the same way in every run.

private:
    void Join(Body* body);
    void Withdraw();
    btTransform FindPlaceInBody() const;

    Geometry _geometry;
    bool _isGeometryStale = true;
    bool _isJoinStale = true;
    bool _wasBodyDynamic = false;
    Vec3 _scale;
    int _layer = 0;
    uint32_t _seenPose = 0;
    Body* _body = nullptr;
    btTransform _placeInBody = btTransform::getIdentity();
    std::unique_ptr<btCollisionObject> _alone;
};

}  // namespace engine::simulation
