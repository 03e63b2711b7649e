/*
 * Holds the settings of joints and describes them to the simulated Link as ranges of movement. A
 * changed setting calls Retune, which releases the link's present state; DescribeFreedoms then
 * supplies the new ranges, with angles turned from degrees into radians. The space knows a link
 * from OnEnable to OnDisable, and its zero pose is taken before it is listed there.
 */
#include "engine/physics/joint.h"

#include "engine/core/log.h"
#include "engine/physics/simulation/link.h"
#include "engine/physics/simulation/space.h"

namespace engine {

using simulation::Freedoms;
using simulation::Range;

namespace {

Range RangeOf(JointMotion motion, float low, float high) {
    if (motion == JointMotion::Free) return simulation::kFreeRange;
    // Crossed limits collapse onto `low`: 30 to 10 becomes 30 to 30.
    return motion == JointMotion::Limited ? Range{low, std::max(low, high)} : Range{};
}

Range TurnOf(JointMotion motion, float low, float high) {
    constexpr float kWidest = 179;
    // Half a turn either way is the same pose, so the limits stop short of it: -200 to 90 degrees
    // becomes -179 to 90, then radians.
    return RangeOf(motion, std::max(low, -kWidest) * kDegToRad, std::min(high, kWidest) * kDegToRad);
}

}  // namespace

Joint::Joint() : _link(std::make_unique<simulation::Link>(*this)) {}
Joint::~Joint() = default;

void Joint::OnEnable() {
    _link->TakeZeroPose();
    simulation::Space::Get().links.push_back(_link.get());
}

void Joint::OnDisable() {
    _link->Release();
    // The space holds a bare pointer, which must be gone before the link is destroyed.
    std::erase(simulation::Space::Get().links, _link.get());
}

void Joint::Connect(const JointMount& mount) {
    // One sum tests all four vectors, as a NaN or infinity in a part survives the addition. The
    // break limits stay out because they are infinite by default.
    if (!IsFinite(mount.anchor + mount.connectedAnchor.value_or(Vec3{}) + mount.axis + mount.secondaryAxis)) {
        return Log::Error("{} refused a mount that is not finite", Describe());
    }
    _link->Connect(mount);
    // A disabled joint gets its zero pose from OnEnable instead.
    if (IsActiveAndEnabled()) _link->TakeZeroPose();
}

const JointMount& Joint::Mount() const { return _link->mount; }
Vec3 Joint::CurrentForce() const { return _link->Force(); }

Vec3 Joint::CurrentTorque() const { return _link->Torque(); }
void Joint::Retune() { _link->Release(); }

void Joint::SetConnectedAnchor(Vec3 anchor) {
    // An anchor that was left out differs from any given one, so the first call retunes.
    if (IsFinite(anchor) && std::exchange(_link->mount.connectedAnchor, anchor) != anchor) Retune();
}

HingeJoint& HingeJoint::SetLimits(std::optional<HingeLimits> limits) {
    _limits = limits;
    Retune();
    return *this;
}

HingeJoint& HingeJoint::SetSpring(std::optional<HingeSpring> spring) {
    _spring = spring;
    Retune();
    return *this;
}

HingeJoint& HingeJoint::SetMotor(HingeMotor motor) {
    _motor = motor;
    Retune();
    return *this;
}

HingeJoint& HingeJoint::SetMotorOn(bool on) {
    if (std::exchange(_isMotorOn, on) != on) Retune();
    return *this;
}

float HingeJoint::Angle() const { return Simulated().Twist(); }

Freedoms HingeJoint::DescribeFreedoms() const {
    Freedoms freedoms{.spring = _spring};
    freedoms.angular[0] = _limits ? TurnOf(JointMotion::Limited, _limits->min, _limits->max) : simulation::kFreeRange;
    if (_limits) freedoms.bounciness = _limits->bounciness;
    if (_isMotorOn) freedoms.motor = _motor;
    return freedoms;
}

ConfigurableJoint& ConfigurableJoint::SetMotions(const JointMotions& motions) {
    _motions = motions;
    Retune();
    return *this;
}

ConfigurableJoint& ConfigurableJoint::SetLinearLimit(float limit) {
    if (std::exchange(_motions.linearLimit, limit) != limit) Retune();
    return *this;
}

Freedoms ConfigurableJoint::DescribeFreedoms() const {
    // At a quarter turn about the middle axis the other two coincide, so that one is never quite free.
    constexpr float kWidestMiddleTurn = 85;
    const JointMotions& m = _motions;
    const float middle =
        m.angularY == JointMotion::Free ? kWidestMiddleTurn : std::min(m.angularYLimit, kWidestMiddleTurn);
    // With all three turns free, the middle one stays free too. Otherwise a free middle turn
    // becomes a limited one: with x locked and y free it gets -85 to 85 degrees.
    const bool isBall = m.angularX == JointMotion::Free && m.angularY == m.angularX && m.angularZ == m.angularX;
    const JointMotion middleMotion = m.angularY == JointMotion::Free && !isBall ? JointMotion::Limited : m.angularY;
    const auto slide = [&](JointMotion motion) { return RangeOf(motion, -m.linearLimit, m.linearLimit); };
    return {{slide(m.x), slide(m.y), slide(m.z)},
            {TurnOf(m.angularX, m.lowAngularXLimit, m.highAngularXLimit), TurnOf(middleMotion, -middle, middle),
             TurnOf(m.angularZ, -m.angularZLimit, m.angularZLimit)}};
}

}  // namespace engine
