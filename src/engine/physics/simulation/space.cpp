#include "engine/physics/simulation/space.h"

#include "engine/physics/simulation/casts.h"
#include "engine/physics/simulation/chassis.h"
#include "engine/physics/simulation/contact_rules.h"
#include "engine/physics/simulation/link.h"
#include "engine/scene/scene_object.h"

namespace engine::simulation {
namespace {

/// How far two bodies may close in on each other in one substep. Deeper than this, the shortest way out of a wall or
/// another car can be over it.
constexpr float kLongestApproach = 0.35f;
constexpr int kMostSubsteps = 14;  ///< Enough for a fall from 3 km.

/// The solver stops early once a round changes no speed by more than this, in m/s.
constexpr float kSolvedSpeed = 3e-3f;

constexpr int kDynamicGroup = 1;
constexpr int kFixedGroup = 2;

Bounds BoundsOf(const btCollisionObject& object) {
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    return {FromBullet(proxy.m_aabbMin), FromBullet(proxy.m_aabbMax)};
}

bool IsTrigger(const btCollisionObject& object) { return object.getBroadphaseHandle()->m_collisionFilterGroup == 0; }

int DepthOf(const Body* body) {
    int depth = 0;
    for (const SceneObject* object = &body->Object(); object; object = object->ParentOrNull()) ++depth;
    return depth;
}

}  // namespace

Space& Space::Get() {
    // Never freed: components may leave it while the program's other statics are being destroyed.
    static Space& space = *new Space;
    return space;
}

Space::Space() {
    InstallContactRules();
    gDeactivationTime = 1;
    _world.setForceUpdateAllAabbs(false);
    btContactSolverInfo& solving = _world.getSolverInfo();
    solving.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    // Overlaps are undone by moving the bodies, never by speeding them up: that would throw crashed cars into the sky.
    solving.m_splitImpulsePenetrationThreshold = -0.005f;
    solving.m_restitutionVelocityThreshold = 1;
    solving.m_leastSquaresResidualThreshold = Square(kSolvedSpeed);
}

void Space::Step(float duration) {
    // New pairs are looked for once in a substep, not each time that a box moves. An emptied space forgets this.
    _broadphase.m_deferedcollide = true;
    FollowObjects();
    _stepping.clear();
    for (Body* body : _bodies) {
        body->BeginStep(duration);
        if (!body->IsKinematic() || body->IsAwake()) _stepping.push_back(body);
    }
    for (Link* link : links) link->BeginStep();
    Chassis::StepAll(wheels, duration);

    const int substeps = CountSubsteps(duration);
    _world.applyGravity();
    for (int i = 0; i < substeps; ++i) Substep(duration / static_cast<float>(substeps));
    _world.clearForces();
    PublishPoses();

    std::vector<Ref<Joint>> overloaded;
    for (Link* link : links) {
        if (link->EndStep(duration)) overloaded.emplace_back(link->joint);
    }
    contacts.RecordOverlaps(_shapes);
    contacts.Deliver();
    for (const Ref<Joint>& joint : overloaded) Link::Break(joint);
}

void Space::FollowObjects() {
    for (Body* body : _bodies) body->AdoptObjectPose();
    for (Shape* shape : _shapes) shape->Follow();
    for (Body* body : _bodies) body->Assemble();
    _isStale = false;
}

void Space::Refresh() {
    if (_isStale) FollowObjects();
}

int Space::CountSubsteps(float duration) {
    float needed = 1;
    for (const Body* body : _stepping) {
        const float allowed = body->Settings().hasContinuousDetection
                                  ? Clamp(body->InnerRadius(), 0.05f, kLongestApproach)
                                  : kLongestApproach;
        // Twice the travel, so that of two bodies that meet head-on the faster finds the other.
        const btVector3& velocity = body->rigid.getLinearVelocity();
        const Vec3 reach = FromBullet(velocity) * (2 * duration);
        if (Length(reach) < allowed || body->Pieces().empty()) continue;

        Bounds path = BoundsOf(body->rigid);
        path.Include({path.min + reach, path.max + reach});
        ForEachObjectIn(path, [&](const btCollisionObject& object) {
            const Body* other = Body::Of(object);
            if (IsTrigger(object) || (body->IsKinematic() && object.isStaticOrKinematicObject())) return;
            const btVector3 closing = other ? velocity - other->rigid.getLinearVelocity() : velocity;
            needed = std::max(needed, closing.length() * duration / allowed);
        });
    }
    return std::min(CeilToInt(needed), kMostSubsteps);
}

void Space::Substep(float duration) {
    for (Body* body : _stepping) body->BeginSubstep();
    _world.internalSingleStepSimulation(duration);
    contacts.RecordContacts(_dispatcher, _shapes);
    for (Link* link : links) link->EndSubstep(duration);
    for (Body* body : _stepping) body->EndSubstep(duration);
    for (Body* body : _stepping) StopTunnelling(*body);
}

// The library's own continuous detection leaves compound shapes out, and every body here is one.
void Space::StopTunnelling(Body& body) {
    if (body.IsKinematic() || body.Pieces().empty()) return;
    const Vec3 travel = FromBullet(body.rigid.getCenterOfMassPosition()) - body.EarlierCenter();
    const float distance = Length(travel);
    if (distance < body.InnerRadius()) return;

    const Ray ray{body.EarlierCenter(), travel / distance};
    const float clearance = body.InnerRadius() / 2;
    const int layer = body.Pieces().front()->Layer();
    const std::optional<ShapeHit> hit = CastRay(ray, distance + clearance, 0, [&](const Shape& shape) {
        const Body* other = shape.OwningBody();
        return !shape.collider.IsTrigger() && LayersCollide(layer, shape.Layer()) &&
               (!other || (other->IsKinematic() && body.rigid.checkCollideWith(&other->rigid)));
    });
    // It keeps its speed and is left overlapping, so the next substep makes an ordinary contact of the hit.
    if (hit) body.rigid.getWorldTransform().setOrigin(ToBullet(ray.At(std::max(hit->distance - clearance, 0.f))));
}

void Space::PublishPoses() {
    _shown.clear();
    for (Body* body : _stepping) {
        const SceneObject* parent = body->Object().ParentOrNull();
        const bool mayHaveMoved = body->IsAwake() || (parent && FindBody(*parent));
        if (!mayHaveMoved || !body->EndStep()) continue;
        _shown.push_back(body);
        _world.updateSingleAabb(&body->rigid);
    }
    std::ranges::stable_sort(_shown, {}, DepthOf);
    for (Body* body : _shown) body->Show(1);
}

void Space::Show(float fraction) {
    // Showing a body moves the objects of the bodies under it, which must not pass for the game's doing.
    for (Body* body : _shown) body->AdoptObjectPose();
    for (Body* body : _shown) body->Show(fraction);
}

void Space::Add(Body& body) {
    _bodies.push_back(&body);
    _bodyOfObject[&body.Object()] = &body;
    body.Enter();
    body.Object().ForEachInTree(Inactive::Skip, [](const SceneObject& object) {
        for (const Ref<Collider>& collider : object.GetAll<Collider>()) Shape::Of(*collider).Invalidate();
    });
    Invalidate();
}

void Space::Remove(Body& body) {
    ReleaseLinksOf(body);
    for (Shape* shape : _shapes) {
        if (shape->OwningBody() == &body) shape->Leave();
    }
    body.Leave();
    std::erase(_bodies, &body);
    std::erase(_shown, &body);
    _bodyOfObject.erase(&body.Object());
    Invalidate();
}

void Space::Add(Shape& shape) {
    shape.id = _nextShapeId++;
    _shapes.push_back(&shape);
    Invalidate();
}

void Space::Remove(Shape& shape) {
    shape.Leave();
    _shapes.erase(std::ranges::lower_bound(_shapes, shape.id, {}, &Shape::id));
    Invalidate();
}

void Space::ReleaseLinksOf(const Body& body) {
    for (Link* link : links) {
        if (link->Holds(body)) link->Release();
    }
}

Body* Space::FindBody(const SceneObject& object) const {
    for (const SceneObject* holder = &object; holder; holder = holder->ParentOrNull()) {
        if (const auto found = _bodyOfObject.find(holder); found != _bodyOfObject.end()) return found->second;
    }
    return nullptr;
}

void Space::Insert(btCollisionObject& object, Role role) {
    if (role == Role::Dynamic) {
        return _world.addRigidBody(btRigidBody::upcast(&object), kDynamicGroup, kDynamicGroup | kFixedGroup);
    }
    // Triggers are there only to be found: they pair with nothing.
    object.forceActivationState(ISLAND_SLEEPING);
    _world.addCollisionObject(&object, role == Role::Fixed ? kFixedGroup : 0, role == Role::Fixed ? kDynamicGroup : 0);
    WakeAround(object);
}

void Space::Extract(btCollisionObject& object) {
    WakeAround(object);
    _world.removeCollisionObject(&object);
    // An empty space forgets its history, so that a level plays the same whatever came before it.
    if (_world.getNumCollisionObjects() == 0) _broadphase.resetPool(&_dispatcher);
}

void Space::Move(btCollisionObject& object, const btTransform& place) {
    const bool disturbs = object.getActivationState() != DISABLE_DEACTIVATION;
    if (disturbs) WakeAround(object);
    object.setWorldTransform(place);
    object.setInterpolationWorldTransform(place);
    _world.updateSingleAabb(&object);
    if (disturbs) WakeAround(object);
}

void Space::ForgetContactsOf(btCollisionObject& object) {
    _broadphase.getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), &_dispatcher);
}

void Space::WakeAround(const btCollisionObject& object) {
    if (IsTrigger(object)) return;
    ForEachObjectIn(BoundsOf(object), [](const btCollisionObject& neighbour) { neighbour.activate(); });
}

void Space::SetLayersCollide(int first, int second, bool collide) {
    for (const auto& [layer, other] : {std::pair(first, second), std::pair(second, first)}) {
        uint32_t& ignored = _ignoredLayers.at(layer).bits;
        const uint32_t bit = LayerMask::Of({other}).bits;
        ignored = collide ? ignored & ~bit : ignored | bit;
    }
    for (Body* body : _bodies) {
        if (body->IsKinematic()) continue;
        ForgetContactsOf(body->rigid);
        body->Wake();
    }
}

}  // namespace engine::simulation
