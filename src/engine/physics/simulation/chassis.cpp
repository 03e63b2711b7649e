#include "engine/physics/simulation/chassis.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation/casts.h"
#include "engine/physics/simulation/space.h"
#include "engine/scene/scene_object.h"

namespace engine::simulation {
namespace {

constexpr int kMostRounds = 8;
/// The rounds end early once they change no speed by more than this share of the body's own.
constexpr float kSolvedShare = 1e-4f;
/// A crashing car tumbles no faster than this, in rad/s.
constexpr float kTopSpin = 7;

constexpr float kProbeSkin = 0.08f;         ///< Cracks up to twice as wide are bridged.
constexpr float kLeastGroundFacing = 0.5f;  ///< Steeper than 60 degrees to the car, ground is a wall.
constexpr float kDebrisMassShare = 0.1f;
constexpr float kBumpStopRecovery = 1;  ///< m/s.
/// The most that the bump stop at the end of a wheel's travel holds, in loads at rest.
constexpr float kBumpStopLoads = 8;

constexpr float kLeastRoadSpeed = 4;
constexpr float kStickSpeed = 0.3f;
constexpr float kRollSpeed = 1.3f;
constexpr float kRollingResistance = 0.012f;
/// A landing squeezes a tyre with many times its load; gripping with all of that would trip the car up.
constexpr float kMostGrippingLoads = 3;
/// How much slip one way costs of the grip the other way. 1 would be a true friction circle; less leaves a braking or
/// wheel-spinning car some steering, and a drifting one some drive.
constexpr float kGripSharing = 0.6f;

float SpinInertia(const WheelCollider& wheel) { return wheel.mass * Square(wheel.radius) / 2; }

struct Slip {
    float forward;
    float sideways;
    float roadSpeed;

    Slip(float treadSpeed, float forwardSpeed, float sidewaysSpeed)
        : roadSpeed(std::max(std::abs(forwardSpeed), kLeastRoadSpeed)) {
        forward = (treadSpeed - forwardSpeed) / roadSpeed;
        sideways = std::atan(sidewaysSpeed / roadSpeed);
    }
};

/// Grip for each unit of `slip`, when the tyre also slips by `otherShare` of its extremum the other way.
float GripPerSlip(const FrictionCurve& curve, float slip, float otherShare) {
    const float combined =
        std::max(std::sqrt(Square(slip) + Square(otherShare * kGripSharing * curve.extremumSlip)), 1e-5f);
    return curve.Grip(combined) / combined;
}

float PeakGrip(const FrictionCurve& curve) {
    return std::max(curve.extremumValue, curve.asymptoteValue) * curve.stiffness;
}

float Share(float slip, const FrictionCurve& curve) { return slip / std::max(curve.extremumSlip, 1e-3f); }

/// The impulse of a damper of `rate` (impulse per m/s) against a slip speed that the impulse itself reduces:
/// P = rate (u - mobility P), so P = u / (mobility + 1 / rate).
float Resist(float slipSpeed, float mobility, float rate, float softness, float limit) {
    if (rate <= 0) return 0;
    // The gain does not wait for the slip speed, so the divisions are done ahead of it.
    const float gain = 1 / (mobility + softness / rate);
    return Clamp(slipSpeed * gain, -limit, limit);
}

/// Mends what would poison the whole simulation. False when the wheel cannot work at all.
bool Validate(WheelCollider& wheel) {
    if (!std::isfinite(wheel.motorTorque + wheel.brakeTorque + wheel.steerAngle)) {
        Log::Error("{} refused a torque or angle that is not finite", wheel.Describe());
        wheel.motorTorque = wheel.brakeTorque = wheel.steerAngle = 0;
    }
    const Suspension& suspension = wheel.suspension;
    const float sum = suspension.distance + suspension.spring + suspension.damper + suspension.targetPosition +
                      wheel.spinDamping + wheel.forceHeight + SpinInertia(wheel) + PeakGrip(wheel.forwardFriction) +
                      PeakGrip(wheel.sidewaysFriction);
    if (std::isfinite(sum) && IsFinite(wheel.center) && wheel.radius > 0 && wheel.mass > 0) return true;
    Log::Error("{} has impossible settings and was switched off", wheel.Describe());
    wheel.SetEnabled(false);
    return false;
}

}  // namespace

void Chassis::StepAll(std::span<WheelCollider* const> wheels, float duration) {
    std::vector<std::pair<Body*, std::vector<WheelCollider*>>> vehicles;
    for (WheelCollider* wheel : wheels) {
        Body* const body = Space::Get().FindBody(wheel->Object());
        if (!body || !wheel->Object().IsActiveInHierarchy()) continue;
        auto found = std::ranges::find(vehicles, body, [](const auto& vehicle) { return vehicle.first; });
        if (found == vehicles.end()) found = vehicles.insert(found, {body, {}});
        found->second.push_back(wheel);
    }
    for (const auto& [body, ownWheels] : vehicles) Chassis(*body, ownWheels, duration).Step();
}

Chassis::Chassis(Body& body, std::span<WheelCollider* const> wheels, float duration)
    : _body(body), _wheels(wheels), _duration(duration) {
    btRigidBody& rigid = body.rigid;
    rigid.setAngularVelocity(ToBullet(ClampLength(FromBullet(rigid.getAngularVelocity()), kTopSpin)));
    _velocity = FromBullet(rigid.getLinearVelocity() +
                           (rigid.getGravity() + rigid.getTotalForce() * rigid.getInvMass()) * duration);
    _angularVelocity =
        FromBullet(rigid.getAngularVelocity() + rigid.getInvInertiaTensorWorld() * rigid.getTotalTorque() * duration);
    _feet.reserve(wheels.size());
}

void Chassis::Step() {
    _body.Wake();
    const std::vector<float> loads = ShareWeight();
    for (size_t i = 0; i < _wheels.size(); ++i) {
        if (_wheels[i]->IsActiveAndEnabled() && Validate(*_wheels[i])) FeelForGround(*_wheels[i], loads[i]);
    }
    Solve();
    for (const Foot& foot : _feet) Commit(foot);
    for (WheelCollider* wheel : _wheels)
        wheel->_spinAngle = Repeat(wheel->_spinAngle + wheel->_spin * _duration, 2 * kPi);
}

void Chassis::Solve() {
    const float tolerance = Length(_velocity) * kSolvedShare;
    for (int round = 0; round < kMostRounds; ++round) {
        _largestChange = 0;
        for (Foot& foot : _feet) SolveSuspension(foot);
        for (Foot& foot : _feet) GuessGrip(foot);
        for (Foot& foot : _feet) SolveTyre(foot);
        if (_largestChange <= tolerance) return;
    }
}

// The most even loads that balance about the centre of mass: a plane over the wheels' places, by least squares. Lost
// wheels keep their share, so that their corner sags.
std::vector<float> Chassis::ShareWeight() const {
    const auto count = static_cast<float>(_wheels.size());
    std::vector<Vec2> places;
    places.reserve(_wheels.size());
    Vec2 middle;
    for (const WheelCollider* wheel : _wheels) {
        const btVector3 place = _body.rigid.getWorldTransform().invXform(ToBullet(wheel->Object().Position()));
        middle += places.emplace_back(place.x(), place.z()) / count;
    }
    glm::mat2 spread(0.01f);  // Keeps a single axle solvable.
    for (const Vec2& place : places) spread += glm::outerProduct(place - middle, place - middle);
    const Vec2 slope = glm::inverse(spread) * -middle;

    const float weight = _body.Settings().mass * Length(Physics::kGravity);
    std::vector<float> loads;
    loads.reserve(places.size());
    for (const Vec2& place : places)
        loads.push_back(weight * Clamp(1 / count + glm::dot(slope, place - middle), 0.1f / count, 1));
    return loads;
}

void Chassis::FeelForGround(WheelCollider& wheel, float restingLoad) {
    const SceneObject& object = wheel.Object();
    const Vec3 up = object.Up();
    const float travel = wheel.suspension.distance;
    const float inertia = SpinInertia(wheel);
    const float freeSpin =
        (wheel._spin * inertia + wheel.motorTorque * _duration) / (inertia + wheel.spinDamping * _duration);

    const auto isGround = [&](const Shape& shape) {
        const Body* other = shape.OwningBody();
        if (other == &_body || shape.collider.IsTrigger()) return false;
        if (other && !other->IsKinematic() && other->Settings().mass < _body.Settings().mass * kDebrisMassShare)
            return false;
        return Space::Get().LayersCollide(object.Layer(), shape.Layer());
    };
    const std::optional<ShapeHit> hit =
        CastRay({object.PointToWorld(wheel.center), -up}, travel + wheel.radius / kLeastGroundFacing, kProbeSkin,
                std::ref(isGround), kLeastGroundFacing);
    const float drop = hit ? hit->distance - wheel.radius / Dot(hit->normal, up) : travel;
    wheel._drop = Clamp(drop, 0, travel);
    if (!hit || drop > travel || _body.IsKinematic()) {
        wheel._spin = MoveTowards(freeSpin, 0, std::abs(wheel.brakeTorque) * _duration / inertia);
        wheel._impulse = {};
        wheel._contact.reset();
        return;
    }

    const Vec3 normal = hit->normal;
    const Vec3 axle = AngleAxis(wheel.steerAngle, up) * object.Right();
    const Vec3 forward = Normalized(Cross(axle, normal));
    const Vec3 point = hit->point + up * (hit->distance - drop) - normal * wheel.radius;
    if (!wheel._contact || wheel._contact->collider != &hit->shape->collider) wheel._contact = {hit->shape->collider};
    *wheel._contact = {wheel._contact->collider, point, normal, forward, Cross(normal, forward)};

    Body* const ground = hit->shape->OwningBody();
    const Vec3 slide = _body.VelocityAt(point) - (ground ? ground->VelocityAt(point) : Vec3{});
    const float pace = std::max(Length(ProjectOnPlane(slide, normal)), std::abs(wheel._spin) * wheel.radius);
    const Vec3 grip = point + normal * wheel.forceHeight;
    _feet.push_back({&wheel, ground, restingLoad, drop, freeSpin, InverseLerp(kStickSpeed, kRollSpeed, pace),
                     MakeRow(normal, point, ground, wheel._impulse.z), MakeRow(forward, grip, ground, wheel._impulse.x),
                     MakeRow(wheel._contact->sideways, grip, ground, wheel._impulse.y)});
}

Chassis::Row Chassis::MakeRow(Vec3 direction, Vec3 point, const Body* ground, float firstGuess) {
    const btRigidBody& rigid = _body.rigid;
    Row row{direction, Cross(point - FromBullet(rigid.getCenterOfMassPosition()), direction)};
    row.spinResponse = FromBullet(rigid.getInvInertiaTensorWorld() * ToBullet(row.lever));
    row.mobility = rigid.getInvMass() + Dot(row.lever, row.spinResponse);
    row.groundSpeed = ground ? Dot(ground->VelocityAt(point), direction) : 0;
    Push(row, firstGuess);
    return row;
}

float Chassis::Speed(const Row& row) const {
    return Dot(_velocity, row.direction) + Dot(_angularVelocity, row.lever) - row.groundSpeed;
}

void Chassis::Push(Row& row, float impulse) {
    const float change = impulse - std::exchange(row.impulse, impulse);
    _largestChange = std::max(_largestChange, std::abs(change) * row.mobility);
    _velocity += row.direction * (change * _body.rigid.getInvMass());
    _angularVelocity += row.spinResponse * change;
}

// With v the speed of extension at the end of the step, the force is F = spring's force now - (damper + spring dt) v.
// At the end of its travel the wheel meets a bump stop, which holds up to eight times its load at rest: what is
// left of a hard landing, the body's own collider meets, as a hit.
void Chassis::SolveSuspension(Foot& foot) {
    const Suspension& suspension = foot.wheel->suspension;
    const float springForce = foot.restingLoad + suspension.spring * (suspension.RestingDrop() - *foot.wheel->_drop);
    const float damping = suspension.damper + suspension.spring * _duration;
    const float speed = FreeSpeed(foot.normal);
    const float sprung = _duration * (springForce - damping * speed) / (1 + _duration * damping * foot.normal.mobility);

    const float slowestAllowed =
        foot.squeeze > 0 ? -foot.squeeze / _duration : std::min(-0.2f * foot.squeeze / _duration, kBumpStopRecovery);
    const float stopped =
        std::min((slowestAllowed - speed) / foot.normal.mobility, kBumpStopLoads * foot.restingLoad * _duration);
    Push(foot.normal, std::max({sprung, stopped, 0.f}));
}

// Apart from SolveTyre, in which each wheel waits for the one before it: the processor can overlap these.
void Chassis::GuessGrip(Foot& foot) const {
    const WheelCollider& wheel = *foot.wheel;
    const float sidewaysSpeed = Speed(foot.sideways);
    const Slip slip(wheel._spin * wheel.radius, Speed(foot.forward), sidewaysSpeed);
    const float anglePerSpeed = std::abs(sidewaysSpeed) > 1e-3f ? slip.sideways / sidewaysSpeed : 1 / slip.roadSpeed;
    foot.gripRates = {
        GripPerSlip(wheel.forwardFriction, slip.forward, Share(slip.sideways, wheel.sidewaysFriction)) / slip.roadSpeed,
        GripPerSlip(wheel.sidewaysFriction, slip.sideways, Share(slip.forward, wheel.forwardFriction)) * anglePerSpeed};
}

// Each round treats the tyre as a damper whose rate is the curve's grip / slip at the present guess.
void Chassis::SolveTyre(Foot& foot) {
    WheelCollider& wheel = *foot.wheel;
    const float load = GrippingLoad(foot);
    Push(foot.sideways, Resist(-FreeSpeed(foot.sideways), foot.sideways.mobility, load * foot.gripRates.y,
                               foot.softness, load * PeakGrip(wheel.sidewaysFriction)));

    const float rate = load * foot.gripRates.x;
    const float limit = load * PeakGrip(wheel.forwardFriction);
    const float inertia = SpinInertia(wheel);
    const float brake = std::abs(wheel.brakeTorque) * _duration + kRollingResistance * load * wheel.radius;
    const float speed = FreeSpeed(foot.forward);

    // Try it locked first: if the brake can hold that, that is the answer.
    float impulse = Resist(-speed, foot.forward.mobility, rate, foot.softness, limit);
    const float toHold = foot.freeSpin * inertia - impulse * wheel.radius;
    wheel._spin = 0;
    if (std::abs(toHold) > brake) {
        const float braked = foot.freeSpin - Sign(toHold) * brake / inertia;
        const float mobility = foot.forward.mobility + Square(wheel.radius) / inertia;
        impulse = Resist(braked * wheel.radius - speed, mobility, rate, foot.softness, limit);
        wheel._spin = braked - impulse * wheel.radius / inertia;
    }
    Push(foot.forward, impulse);
}

void Chassis::Commit(const Foot& foot) {
    WheelCollider& wheel = *foot.wheel;
    WheelContact& contact = *wheel._contact;
    const Slip slip(wheel._spin * wheel.radius, Speed(foot.forward), Speed(foot.sideways));
    contact.force = foot.normal.impulse / _duration;
    contact.forwardSlip = slip.forward;
    contact.sidewaysSlip = slip.sideways;
    wheel._impulse = {foot.forward.impulse, foot.sideways.impulse, foot.normal.impulse};

    // The bulk of a hard landing acts at once. Spread over the substeps, it would go on pushing after the hull had hit
    // the ground and stopped, and throw the car back up.
    const float atOnce = foot.normal.impulse - GrippingLoad(foot);
    Vec3 total;
    for (const Row* row : {&foot.normal, &foot.forward, &foot.sideways}) {
        const float impulse = row == &foot.normal ? atOnce : 0;
        const float force = (row->impulse - impulse) / _duration;
        _body.rigid.applyCentralImpulse(ToBullet(row->direction * impulse));
        _body.rigid.applyTorqueImpulse(ToBullet(row->lever * impulse));
        _body.rigid.applyCentralForce(ToBullet(row->direction * force));
        _body.rigid.applyTorque(ToBullet(row->lever * force));
        total += row->direction * force;
    }
    if (foot.ground && !foot.ground->IsKinematic()) {
        btRigidBody& ground = foot.ground->rigid;
        foot.ground->Wake();
        ground.applyForce(ToBullet(-total), ToBullet(contact.point) - ground.getCenterOfMassPosition());
    }
}

float Chassis::GrippingLoad(const Foot& foot) const {
    return std::min(foot.normal.impulse, foot.restingLoad * kMostGrippingLoads * _duration);
}

}  // namespace engine::simulation
