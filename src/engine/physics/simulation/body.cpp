/*
 * Keeps a Bullet rigid body and its scene object in agreement, though either may be moved. A step
 * runs through BeginStep, then BeginSubstep and EndSubstep around each substep, then EndStep; Show
 * afterwards places the object between the last two poses. Changes to settings and pieces only
 * raise stale flags, which Assemble turns into a new compound, mass and inertia. Poses shown on
 * the object are noted, so that AdoptObjectPose can tell the game's moves from the body's own. A
 * dynamic body takes such a move as a teleport, a kinematic one steers there in the next step.
 */
#include "engine/physics/simulation/body.h"

#include <LinearMath/btTransformUtil.h>

#include "engine/physics/physics.h"
#include "engine/physics/simulation/shape.h"
#include "engine/physics/simulation/space.h"
#include "engine/scene/scene_object.h"

namespace engine::simulation {
namespace {

constexpr float kSleepSpeed = 0.12f;
constexpr float kSleepSpin = 0.2f;
constexpr float kTopSpeed = 500;
constexpr float kTopSpin = 25;
/// A kinematic object that moves further than this between two steps was put there, not driven there.
constexpr float kLongestGlide = 3;

btVector3 Mobility(Axes frozen) { return {frozen.x ? 0.f : 1.f, frozen.y ? 0.f : 1.f, frozen.z ? 0.f : 1.f}; }

Pose PoseOf(const SceneObject& object) { return {object.Position(), object.Rotation()}; }

Vec3 SquaredDistancesFromAxes(Vec3 v) {
    const Vec3 squares = v * v;
    return {squares.y + squares.z, squares.x + squares.z, squares.x + squares.y};
}

/// Centre and inertia per kilogram of some boxes of one density.
struct MassSpread {
    Vec3 center;
    Vec3 inertia;

    // Boxes count by their share of the volume, and the parallel axis theorem carries their
    // inertia over to the common centre. The 1e-9 keeps flat boxes from dividing zero by zero. A
    // box of 0.1 x 0.1 x 2 gives about 0.334, 0.334 and 0.0017; the floor of a tenth lifts the
    // last to 0.0334.
    explicit MassSpread(std::span<const Bounds> boxes) {
        const auto volumeOf = [](const Bounds& box) { return box.Size().x * box.Size().y * box.Size().z + 1e-9f; };
        float volume = 0;
        for (const Bounds& box : boxes) volume += volumeOf(box);
        for (const Bounds& box : boxes) center += box.Center() * (volumeOf(box) / volume);
        for (const Bounds& box : boxes) {
            inertia += (SquaredDistancesFromAxes(box.Size()) / 12.f + SquaredDistancesFromAxes(box.Center() - center)) *
                       (volumeOf(box) / volume);
        }
        // A needle spins up about its length faster than the solver can follow, which shakes chains and limbs apart.
        inertia = glm::max(inertia, Vec3(std::max({inertia.x, inertia.y, inertia.z}) / 10));
    }
};

}  // namespace

Body::Body(RigidBody& component)
    : owner(component), rigid(1, nullptr, nullptr), _compound(std::make_unique<btCompoundShape>()) {
    rigid.setCollisionShape(_compound.get());
    rigid.setUserPointer(this);
    // Without this flag Bullet would overwrite the gravity chosen in ApplyMass when the body is
    // added to its world.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid.setSleepingThresholds(kSleepSpeed, kSleepSpin);
}

BodySettings& Body::ChangeSettings() {
    _areSettingsStale = true;
    if (_isPresent) Space::Get().Invalidate();
    return _settings;
}

void Body::SetKinematic(bool kinematic) {
    if (kinematic == IsKinematic()) return;
    const bool wasPresent = _isPresent;
    // Enter picks role, activation and pose source by this flag, so it changes while the body is
    // out of the space.
    if (wasPresent) Space::Get().Remove(*this);
    _settings.isKinematic = kinematic;
    if (wasPresent) Space::Get().Add(*this);
}

void Body::Wake() {
    if (!IsKinematic()) rigid.activate();
}

void Body::Enter() {
    _isPresent = true;
    _areSettingsStale = true;
    _followsObject = IsKinematic();
    _previousPose = _pose = PoseOf(Object());
    NoteShownPose();
    rigid.setCenterOfMassTransform(ToBullet(_pose) * Shift(_centerOffset));
    ApplyMass();
    // Forced, because Bullet ignores a plain change of state while a body is in
    // DISABLE_DEACTIVATION, where SteerKinematic puts a gliding one.
    rigid.forceActivationState(IsKinematic() ? ISLAND_SLEEPING : ACTIVE_TAG);
    rigid.setDeactivationTime(0);
    Space::Get().Insert(rigid, IsKinematic() ? Role::Fixed : Role::Dynamic);
}

void Body::Leave() {
    Space::Get().Extract(rigid);
    _isPresent = false;
    _destination.reset();
    rigid.setLinearVelocity({0, 0, 0});
    rigid.setAngularVelocity({0, 0, 0});
    rigid.clearForces();
}

void Body::AddPiece(Shape& shape) {
    // Sorted by id, so the order of the compound's children does not depend on the order in which
    // pieces arrive.
    _pieces.insert(std::ranges::upper_bound(_pieces, shape.id, {}, &Shape::id), &shape);
    _isCompoundStale = true;
}

void Body::RemovePiece(Shape& shape) { _isCompoundStale |= std::erase(_pieces, &shape) > 0; }

void Body::Assemble() {
    if (!_isCompoundStale && !_areSettingsStale) return;
    // A set centre scales with the object: (0, 1, 0) at scale 2 becomes an offset of (0, 2, 0)
    // metres.
    const Vec3 center = _settings.centerOfMass.value_or(Vec3{}) * Object().WorldScale();
    if (_isCompoundStale || (_settings.centerOfMass && center != _centerOffset)) RebuildCompound();
    ApplyMass();
    Wake();
    _isCompoundStale = _areSettingsStale = false;
}

void Body::RebuildCompound() {
    std::vector<Bounds> boxes;
    Bounds whole;
    for (const Shape* piece : _pieces) whole.Include(boxes.emplace_back(piece->Form().BoundsAt(piece->PlaceInBody())));
    const MassSpread spread(boxes);
    _unitInertia = boxes.empty() ? Vec3(0.4f) : spread.inertia;
    _innerRadius = std::min({whole.Size().x, whole.Size().y, whole.Size().z}) / 2;

    const Vec3 center = _settings.centerOfMass ? *_settings.centerOfMass * Object().WorldScale() : spread.center;
    if (std::exchange(_centerOffset, center) != center) Space::Get().ReleaseLinksOf(*this);

    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(_pieces.size()));
    std::vector<std::shared_ptr<btCollisionShape>> children;
    for (const Shape* piece : _pieces) {
        compound->addChildShape(Shift(-center) * piece->PlaceInBody(),
                                children.emplace_back(piece->Form().shape).get());
    }
    Space::Get().ForgetContactsOf(rigid);
    // Bullet holds bare pointers to shapes. The body therefore switches to the new compound before
    // the old one is destroyed, and the old children go after that.
    rigid.setCollisionShape(compound.get());
    _compound = std::move(compound);
    _compoundChildren = std::move(children);
    // The centre may have shifted within the object, so Bullet's transform is worked out anew to
    // leave the object's pose as it was.
    Place(_pose);
}

void Body::ApplyMass() {
    const float mass = IsKinematic() ? 0 : _settings.mass;
    rigid.setMassProps(mass, ToBullet(_unitInertia * mass));
    // Has to follow setMassProps, which marks a body of zero mass as static; this overwrites that
    // mark with the kinematic one.
    rigid.setCollisionFlags(IsKinematic() ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    rigid.setGravity(ToBullet(_settings.usesGravity ? Physics::kGravity : Vec3{}));
    rigid.setLinearFactor(Mobility(_settings.frozenPosition));
    rigid.setAngularFactor(Mobility(_settings.frozenRotation));
    rigid.updateInertiaTensor();
}

Pose Body::CurrentPose() const { return _isPresent && !_followsObject ? _pose : PoseOf(Object()); }

void Body::Place(const Pose& pose) {
    _pose = pose;
    Space::Get().Move(rigid, ToBullet(pose) * Shift(_centerOffset));
    rigid.updateInertiaTensor();
}

// The object moves first, so that the pose noted afterwards is what it really reads as. A body
// that is not present needs no more, since Enter starts from the object's pose.
void Body::Teleport(const Pose& pose) {
    Object().SetPose(pose.position, pose.rotation);
    if (!_isPresent) return;
    Place(_previousPose = pose);
    NoteShownPose();
    _destination.reset();
}

// Starts from the current pose, so a caller may change the position alone and keep the rotation.
// Later calls before the step refine the same goal.
Pose& Body::Destination() {
    AdoptObjectPose();
    if (!_destination) _destination = CurrentPose();
    return *_destination;
}

void Body::NoteShownPose() {
    _shownPose = PoseOf(Object());
    _shownVersion = Object().PoseVersion();
}

void Body::AdoptObjectPose() {
    if (!_isPresent || _shownVersion == Object().PoseVersion()) return;
    const Pose pose = PoseOf(Object());
    _shownVersion = Object().PoseVersion();
    if (IsKinematic()) {
        _followsObject |= pose != _shownPose;
        _shownPose = pose;
        return;
    }
    // A change of parent only stirs the last digits. And the half that the game did not touch may be an interpolated
    // one, which must not drag the body back.
    const bool wasMoved = LengthSquared(pose.position - _shownPose.position) > 1e-6f;
    // The dot product is the cosine of half the angle between the two, and its sign is dropped
    // because q and -q are the same rotation. The limit lies at a turn of about 0.002 rad, as the
    // one above lies at 1 mm.
    const bool wasTurned = std::abs(glm::dot(pose.rotation, _shownPose.rotation)) < 1 - 5e-7f;
    if (!wasMoved && !wasTurned) return;
    // The earlier pose jumps along, or Show would draw the teleport as a glide.
    if (wasMoved) _previousPose.position = pose.position;
    if (wasTurned) _previousPose.rotation = pose.rotation;
    Place({wasMoved ? pose.position : _pose.position, wasTurned ? pose.rotation : _pose.rotation});
    _shownPose = pose;
}

void Body::Show(float fraction) {
    if (_followsObject) return;
    if (fraction >= 1 || !_settings.isInterpolated) {
        Object().SetPose(_pose.position, _pose.rotation);
    } else {
        Object().SetPose(Lerp(_previousPose.position, _pose.position, fraction),
                         Lerp(_previousPose.rotation, _pose.rotation, fraction));
    }
    NoteShownPose();
}

void Body::BeginStep(float duration) {
    _previousPose = _pose;
    if (IsKinematic()) return SteerKinematic(duration);
    if (_destination) {
        // The earlier pose stays behind, so a dynamic body jumps here in the simulation while
        // interpolation still shows a glide.
        Place(*std::exchange(_destination, {}));
        Show(1);
    }
    if (!IsAwake()) return;
    // The clamp lets strong drag stop a body but not reverse it: at a step of 0.02 s, a drag of 5
    // keeps 0.9 of the velocity, and one of 80 keeps none.
    const auto slow = [&](const btVector3& velocity, float drag, float top) {
        return ToBullet(ClampLength(FromBullet(velocity) * Clamp01(1 - drag * duration), top));
    };
    rigid.setLinearVelocity(slow(rigid.getLinearVelocity(), _settings.drag, kTopSpeed) * rigid.getLinearFactor());
    rigid.setAngularVelocity(slow(rigid.getAngularVelocity(), _settings.angularDrag, kTopSpin) *
                             rigid.getAngularFactor());
}

void Body::SteerKinematic(float duration) {
    // An explicit destination takes the lead from the object until the game moves the object
    // again.
    if (_destination) {
        _followsObject = false;
    } else if (_followsObject && _shownPose != _pose) {
        _destination = _shownPose;
    }
    if (_destination && Distance(_destination->position, _pose.position) > kLongestGlide) {
        // Body and goal now coincide, so the velocity below comes out as zero and the jump does
        // not fling what it touches.
        Place(_previousPose = *_destination);
    }
    // A body that has just arrived is still awake and passes once more, to have its velocity
    // zeroed and be put to sleep.
    if (!_destination && !IsAwake()) return;

    btVector3 velocity(0, 0, 0);
    btVector3 spin(0, 0, 0);
    if (_destination) {
        const btTransform goal = ToBullet(*_destination) * Shift(_centerOffset);
        // The velocity that covers the way in exactly one step: 0.1 m in 0.02 s makes 5 m/s.
        // Contacts see this speed, which is how the body pushes and carries.
        btTransformUtil::calculateVelocity(rigid.getWorldTransform(), goal, duration, velocity, spin);
    }
    rigid.setLinearVelocity(velocity);
    rigid.setAngularVelocity(spin);
    rigid.forceActivationState(_destination ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

void Body::BeginSubstep() {
    _earlier = {FromBullet(rigid.getCenterOfMassPosition()), FromBullet(rigid.getLinearVelocity()),
                FromBullet(rigid.getAngularVelocity())};
}

// Bullet does not integrate kinematic bodies, so they are advanced here by the velocity from
// SteerKinematic.
void Body::EndSubstep(float duration) {
    if (!IsKinematic()) return;
    btTransform next;
    rigid.predictIntegratedTransform(duration, next);
    rigid.setWorldTransform(next);
    rigid.setInterpolationWorldTransform(next);
}

bool Body::EndStep() {
    if (IsKinematic()) {
        if (!_destination) return false;
        // Lands exactly on the goal, whatever rounding the substeps added up. An object that led
        // the way already has its pose and need not be told.
        Place(*std::exchange(_destination, {}));
        return !_followsObject;
    }
    const btTransform place = ObjectPlace();
    _pose = {FromBullet(place.getOrigin()), FromBullet(place.getRotation())};
    return true;
}

Vec3 Body::VelocityAt(Vec3 point) const {
    return FromBullet(rigid.getVelocityInLocalPoint(ToBullet(point) - rigid.getCenterOfMassPosition()));
}

// Velocity of the centre plus spin times lever, from the values BeginSubstep noted before the
// solver changed them.
Vec3 Body::EarlierVelocityAt(Vec3 point) const {
    return _earlier.velocity + Cross(_earlier.angularVelocity, point - _earlier.center);
}

}  // namespace engine::simulation
