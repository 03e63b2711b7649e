#include "engine/physics/simulation/contact_rules.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/physics/simulation/space.h"

namespace engine::simulation {
namespace {

/// Whatever dips less than this under a floor's face is sliding over the floor, not running into its edge.
constexpr float kGrazingDepth = 0.08f;

bool MayTouch(const btCollisionShape* first, const btCollisionShape* second) {
    const Shape* a = Shape::Of(*first);
    const Shape* b = Shape::Of(*second);
    return !a || !b || Space::Get().LayersCollide(a->Layer(), b->Layer());
}

/// A triangle is known by the mesh that it comes from.
const Shape& ShapeOf(const btCollisionObjectWrapper& side) {
    const Shape* shape = Shape::Of(*side.getCollisionShape());
    return shape ? *shape : ShapeOf(*side.m_parent);
}

float Mix(float a, float b, PhysicsMaterial::Mix rule) {
    switch (rule) {
        case PhysicsMaterial::Mix::Minimum: return std::min(a, b);
        case PhysicsMaterial::Mix::Multiply: return a * b;
        case PhysicsMaterial::Mix::Maximum: return std::max(a, b);
        default: return (a + b) / 2;
    }
}

struct Face {
    btVector3 point;
    btVector3 normal;
};

/// The face that a neighbour of `floor` may continue: a triangle on the side of `visitor`, or the top of a box.
std::optional<Face> FloorFace(const btCollisionObjectWrapper& floor, const btVector3& visitor) {
    const btTransform& place = floor.getWorldTransform();
    const btCollisionShape& shape = *floor.getCollisionShape();
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        const int axis = place.getBasis()[1].closestAxis();
        const btVector3 up = place.getBasis().getColumn(axis) * Sign(place.getBasis()[1][axis]);
        return Face{place.getOrigin() + up * half[axis], up};
    }
    if (shape.getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return {};
    const auto& triangle = static_cast<const btTriangleShape&>(shape);
    Face face{place(triangle.m_vertices1[0]), {}};
    triangle.calcNormal(face.normal);
    face.normal = place.getBasis() * face.normal;
    face.normal *= Sign(face.normal.dot(visitor - face.point));
    return face;
}

/// Floors are made of many boxes or triangles, and the hidden edges between them would stop a sliding car dead.
std::optional<btVector3> SeamlessNormal(const btCollisionObjectWrapper& floor, const btCollisionObjectWrapper& slider) {
    if (!floor.getCollisionObject()->isStaticOrKinematicObject() || !slider.getCollisionShape()->isConvex()) return {};
    const btTransform& place = slider.getWorldTransform();
    const bool isTerrain = ShapeOf(floor).Form().shape->getShapeType() == TERRAIN_SHAPE_PROXYTYPE;
    const btVector3 aloft(0, 1e4f, 0);  // Nothing is ever meant to be under the land.
    const std::optional<Face> face = FloorFace(floor, isTerrain ? place.getOrigin() + aloft : place.getOrigin());
    if (!face) return {};
    const auto& solid = static_cast<const btConvexShape&>(*slider.getCollisionShape());
    const btVector3 deepest = place(solid.localGetSupportingVertex(-face->normal * place.getBasis()));
    if (!isTerrain && face->normal.dot(face->point - deepest) > kGrazingDepth) return {};
    return face->normal;
}

bool OnPointAdded(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                  const btCollisionObjectWrapper* second, int, int) {
    const Shape& a = ShapeOf(*first);
    const Shape& b = ShapeOf(*second);
    point.m_partId0 = a.id;
    point.m_partId1 = b.id;

    const PhysicsMaterial& ofA = a.collider.Material();
    const PhysicsMaterial& ofB = b.collider.Material();
    point.m_combinedFriction = Mix(ofA.friction, ofB.friction, std::max(ofA.frictionMix, ofB.frictionMix));
    point.m_combinedRestitution = Mix(ofA.bounciness, ofB.bounciness, std::max(ofA.bouncinessMix, ofB.bouncinessMix));

    if (const std::optional<btVector3> normal = SeamlessNormal(*second, *first)) {
        point.m_normalWorldOnB = *normal;
    } else if (const std::optional<btVector3> reverse = SeamlessNormal(*first, *second)) {
        point.m_normalWorldOnB = -*reverse;
    }
    point.m_distance1 = (point.m_positionWorldOnA - point.m_positionWorldOnB).dot(point.m_normalWorldOnB);
    return true;
}

}  // namespace

void InstallContactRules() {
    gContactAddedCallback = OnPointAdded;
    gCompoundChildShapePairCallback = MayTouch;
    gCompoundCompoundChildShapePairCallback = MayTouch;
}

}  // namespace engine::simulation
