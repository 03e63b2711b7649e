/*
 * Keeps one entry for each pair of shapes that touch or overlap, and compares what a step saw with
 * what was already known, so that hooks report a beginning, a lasting and an end. Contacts are
 * gathered after every substep and summed into the entry, overlaps once after the last, and
 * delivery then turns entries into hooks and resets them for the next step. Everything is stored
 * from the point of view of the shape with the lower id, and flipped by a sign for the other.
 * Hooks may change the map, so no iterator or reference into it is used after a hook has run.
 */
#include "engine/physics/simulation/contact_book.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include "engine/physics/simulation/casts.h"
#include "engine/physics/simulation/space.h"
#include "engine/scene/scene_object.h"

namespace engine::simulation {
namespace {

constexpr float kTouchingGap = 0.01f;
/// Points nearer than this, as one point is from substep to substep, are reported once.
constexpr float kSpotSize = 0.2f;
/// A corner this near the plane of a hit is part of it.
constexpr float kPatchDepth = 0.05f;
/// The furthest that two bodies may have parted by the end of the step in which they hit.
constexpr float kRebound = 0.2f;

// A binary search, so the shapes must be sorted by id. An id that is not among them gives null.
const Shape* FindShape(std::span<Shape* const> shapes, int id) {
    const auto found = std::ranges::lower_bound(shapes, id, {}, &Shape::id);
    return found != shapes.end() && (*found)->id == id ? *found : nullptr;
}

// Scenery and sleeping bodies count as standing still.
Vec3 EarlierVelocityAt(const Shape& shape, Vec3 point) {
    const Body* body = shape.OwningBody();
    return body && body->IsAwake() ? body->EarlierVelocityAt(point) : Vec3{};
}

// The library measures its local points from the centre of mass, and the offset turns them into
// the object's own space. Without a body the world position is kept.
Vec3 InBodySpace(const Shape& shape, const btVector3& fromCenter, const btVector3& inWorld) {
    const Body* body = shape.OwningBody();
    return body ? FromBullet(fromCenter) + body->CenterOffset() : FromBullet(inWorld);
}

// The normal points from B into A, so a positive impulse pushes A away. Friction is added only
// where the surfaces did press on each other.
Vec3 ImpulseOnA(const btManifoldPoint& point) {
    Vec3 impulse = FromBullet(point.m_normalWorldOnB) * point.m_appliedImpulse;
    if (point.m_appliedImpulse <= 0) return impulse;
    return impulse + FromBullet(point.m_lateralFrictionDir1) * point.m_appliedImpulseLateral1 +
           FromBullet(point.m_lateralFrictionDir2) * point.m_appliedImpulseLateral2;
}

bool IsLive(const Ref<Collider>& collider) { return collider && collider->IsActiveAndEnabled(); }

}  // namespace

// Expects the lower id first, or one pair would get two entries. Only the first sighting in a step
// refreshes the sides: the collider is filled in once, but the body is compared each time, since a
// collider can come to belong to another.
ContactBook::Pair& ContactBook::See(const Shape& first, const Shape& second) {
    Pair& pair = _pairs[{first.id, second.id}];
    if (std::exchange(pair.isSeen, true)) return pair;
    for (size_t i = 0; const Shape* shape : {&first, &second}) {
        Side& side = pair.sides[i++];
        RigidBody* const body = shape->OwningBody() ? &shape->OwningBody()->owner : nullptr;
        if (!side.collider) side.collider = shape->collider;
        if (side.body != body) side.body = body;
    }
    return pair;
}

void ContactBook::RecordContacts(btDispatcher& dispatcher, std::span<Shape* const> shapes) {
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        if (manifold.getNumContacts() == 0) continue;
        // The ids were stamped on the point when it was added. The first point speaks for the
        // whole manifold.
        const Shape* a = FindShape(shapes, manifold.getContactPoint(0).m_partId0);
        const Shape* b = FindShape(shapes, manifold.getContactPoint(0).m_partId1);
        if (!a || !b) continue;
        const bool isAsleep = !manifold.getBody0()->isActive() && !manifold.getBody1()->isActive();
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            // The library keeps points while the surfaces are still a little apart. With a gap of
            // 0.03 a point counts only if it pushed in this substep, as in a hit that has already
            // rebounded.
            if (point.m_appliedImpulse <= 0 && point.getDistance() > kTouchingGap) continue;
            Record(point, *a, *b, isAsleep);
            // A sleeping pair needs only to be marked as seen, and one point does that.
            if (isAsleep) break;
        }
    }
}

void ContactBook::Record(const btManifoldPoint& point, const Shape& a, const Shape& b, bool isAsleep) {
    const bool isInOrder = a.id < b.id;
    Pair& pair = isInOrder ? See(a, b) : See(b, a);
    // The pair is now seen but still marked asleep, so it neither ends nor raises a hook. A single
    // awake substep is enough to make the whole step count as awake.
    if (isAsleep) return;
    pair.isAsleep = false;
    const float sign = isInOrder ? 1 : -1;
    // Summed over all points and substeps, even over points that are later dropped as duplicates.
    pair.impulse += ImpulseOnA(point) * sign;
    // Taken at the step's first point only: the velocity of the second side as seen from the
    // first.
    if (pair.pointCount == 0) {
        const Vec3 where = FromBullet(point.m_positionWorldOnB);
        pair.relativeVelocity = (EarlierVelocityAt(b, where) - EarlierVelocityAt(a, where)) * sign;
    }

    Point found{{InBodySpace(a, point.m_localPointA, point.m_positionWorldOnA),
                 InBodySpace(b, point.m_localPointB, point.m_positionWorldOnB)},
                FromBullet(point.m_normalWorldOnB) * sign};
    if (!isInOrder) std::swap(found.onSide[0], found.onSide[1]);
    AddPoint(pair, found);
}

void ContactBook::AddPoint(Pair& pair, const Point& found) {
    // Near on either side is enough. A corner that scrapes a metre along a road stays the same
    // spot on the car, so it is reported once.
    const auto isSameSpot = [&](const Point& known) {
        return Distance(known.onSide[0], found.onSide[0]) < kSpotSize ||
               Distance(known.onSide[1], found.onSide[1]) < kSpotSize;
    };
    if (pair.pointCount < kMostPoints &&
        std::ranges::none_of(std::span(pair.points).first(pair.pointCount), isSameSpot)) {
        pair.points[pair.pointCount++] = found;
    }
}

// A flat hit that is caught at the very moment of touching comes from the library as one point, and a hair later as
// four. So that this chance does not decide how hard a hit counts, a hull's other corners that touch are added.
void ContactBook::CompletePatch(Pair& pair, size_t side) {
    // The corners are placed through the side's own body, so that side must have one.
    if (!IsLive(pair.sides[0].collider) || !IsLive(pair.sides[1].collider) || !pair.sides[side].body) return;
    const Shape& own = Shape::Of(*pair.sides[side].collider);
    const Shape& other = Shape::Of(*pair.sides[1 - side].collider);
    const auto* hull = dynamic_cast<const btConvexHullShape*>(own.Form().shape.get());
    if (!hull) return;

    const auto inSideSpace = [](const Shape& shape, Vec3 point) {
        const Body* body = shape.OwningBody();
        return body ? FromBullet(body->ObjectPlace().invXform(ToBullet(point))) : point;
    };
    const Point first = pair.points.front();
    // The stored normal points into the first side; this one points into the side whose corners
    // are tried.
    const Vec3 inward = side == 0 ? first.normal : -first.normal;
    const Vec3 touching = FromBullet(own.OwningBody()->ObjectPlace()(ToBullet(first.onSide[side])));
    for (int i = 0; i < hull->getNumPoints(); ++i) {
        const Vec3 corner = FromBullet(own.Place()(hull->getScaledPoint(i)));
        if (Dot(corner - touching, inward) > kPatchDepth) continue;
        // The ray starts 0.2 inside the corner and ends 0.2 beyond it, so it finds the other
        // surface whether the corner has sunk in or has already bounced off.
        const auto hit = CastRay({corner + inward * kRebound, -inward}, 2 * kRebound, 0,
                                 [&](const Shape& shape) { return &shape == &other; });
        if (!hit) continue;
        Point found = first;
        found.onSide[side] = inSideSpace(own, corner);
        found.onSide[1 - side] = inSideSpace(other, hit->point);
        AddPoint(pair, found);
    }
}

void ContactBook::RecordOverlaps(std::span<Shape* const> shapes) {
    Space& space = Space::Get();
    std::vector<const Shape*> triggers;
    for (Shape* shape : shapes) {
        // All triggers are brought up to date before the first test, because two triggers may be
        // tested against each other.
        if (!shape->collider.IsTrigger()) continue;
        shape->Follow();
        if (shape->Form().shape) triggers.push_back(shape);
    }
    for (const Shape* trigger : triggers) {
        const Bounds bounds = trigger->Form().BoundsAt(trigger->Place());
        space.ForEachShapeIn(bounds, [&](const Shape& other) {
            // One body on both sides, or none on either.
            if (other.OwningBody() == trigger->OwningBody()) return;
            // Two triggers find each other twice; only the search from the lower id goes on.
            if (other.collider.IsTrigger() && other.id < trigger->id) return;
            if (!space.LayersCollide(trigger->Layer(), other.Layer())) return;
            if (!bounds.Overlaps(other.Form().BoundsAt(other.Place())) || !Overlap(*trigger, other)) return;
            Pair& pair = trigger->id < other.id ? See(*trigger, other) : See(other, *trigger);
            pair.isOverlap = true;
            // Overlaps count as awake even between resting bodies, so their stay hooks come in
            // every step.
            pair.isAsleep = false;
        });
    }
}

void ContactBook::Deliver() {
    // The hooks may add and remove pairs, so each is looked up anew.
    std::vector<Key> due;
    for (auto& [key, pair] : _pairs) {
        // Unseen pairs are due as well, since they have ended. A pair seen only asleep just loses
        // its mark and stays in the book; if it had not begun, it begins when it wakes.
        if (!pair.isSeen || !pair.isAsleep) {
            due.push_back(key);
            if (!pair.hasBegun && pair.pointCount == 1) CompletePatch(pair, pair.sides[0].body ? 0 : 1);
        } else {
            pair.isSeen = false;
        }
    }
    for (const Key& key : due) {
        const auto found = _pairs.find(key);
        if (found == _pairs.end()) continue;
        // A copy, because the entry is reset or erased before the hooks run, and they may erase it
        // too.
        const Pair pair = found->second;
        if (pair.isSeen && IsLive(pair.sides[0].collider) && IsLive(pair.sides[1].collider)) {
            found->second = {.sides = pair.sides, .isOverlap = pair.isOverlap, .hasBegun = true};
            Raise(pair, pair.hasBegun ? Phase::Stay : Phase::Begin);
        } else {
            _pairs.erase(found);
            // A pair that never began ends silently. The end carries the sides but no points and
            // no impulse.
            if (pair.hasBegun) Raise({.sides = pair.sides, .isOverlap = pair.isOverlap}, Phase::End);
        }
    }
}

void ContactBook::EndOverlapsOf(const Collider& collider) {
    std::vector<Pair> ended;
    // All entries are removed before the first hook is raised, since a hook that changed the map
    // during the walk would break it.
    std::erase_if(_pairs, [&](const auto& entry) {
        const Pair& pair = entry.second;
        if (!pair.isOverlap || (pair.sides[0].collider != &collider && pair.sides[1].collider != &collider))
            return false;
        if (pair.hasBegun) ended.push_back(pair);
        return true;
    });
    for (const Pair& pair : ended) Raise(pair, Phase::End);
}

Contact ContactBook::ContactFor(const Pair& pair, size_t side) {
    const Side& own = pair.sides[side];
    const Side& other = pair.sides[1 - side];
    // For either side this gives the other's velocity relative to its own, the impulse on itself
    // and normals into itself.
    const float sign = side == 0 ? 1 : -1;
    Contact contact{own.collider, other.collider, other.body, {}, pair.relativeVelocity * sign, pair.impulse * sign};
    if (other.body || other.collider)
        contact.otherObject = other.body ? other.body->Object() : other.collider->Object();

    // Points were stored in the body's space, so they are placed where the body is now, not where
    // it was in their substep.
    const btTransform place = own.body ? own.body->Simulated().ObjectPlace() : btTransform::getIdentity();
    contact.points.reserve(pair.pointCount);
    for (const Point& point : std::span(pair.points).first(pair.pointCount)) {
        contact.points.push_back({FromBullet(place(ToBullet(point.onSide[side]))), point.normal * sign});
    }
    return contact;
}

void ContactBook::Raise(const Pair& pair, Phase phase) {
    // Indexed by phase, so both tables must keep the order of the enum.
    static constexpr std::array kContactHooks{&Component::OnContactBegin, &Component::OnContactStay,
                                              &Component::OnContactEnd};
    static constexpr std::array kTriggerHooks{&Component::OnTriggerBegin, &Component::OnTriggerStay,
                                              &Component::OnTriggerEnd};
    for (size_t side = 0; side < 2; ++side) {
        const Side& own = pair.sides[side];
        const Ref<Collider>& other = pair.sides[1 - side].collider;
        // When the other collider is gone, only the end of a contact can still be told; a trigger
        // hook needs a collider to hand over.
        if (!own.collider || (!other && (pair.isOverlap || phase != Phase::End))) continue;

        const Contact contact = pair.isOverlap ? Contact{} : ContactFor(pair, side);
        const auto notify = [&](SceneObject& object) {
            if (!object.IsActiveInHierarchy()) return;
            if (!pair.isOverlap) return object.Notify(kContactHooks[static_cast<size_t>(phase)], contact);
            // Asked again for each object, as the hooks of the first may have removed the other
            // collider.
            if (other) object.Notify(kTriggerHooks[static_cast<size_t>(phase)], *other);
        };
        SceneObject& colliderObject = own.collider->Object();
        notify(colliderObject);
        if (own.body && &own.body->Object() != &colliderObject) notify(own.body->Object());
    }
}

}  // namespace engine::simulation
