#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"

namespace engine {

namespace simulation {
class Link;
struct Freedoms;
}  // namespace simulation

inline constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

/// Where a joint sits and what it bears.
struct JointMount {
    Ref<RigidBody> connectedBody;  ///< Empty joins to the world.
    Vec3 anchor{};                 ///< In this object's space.
    /// In the connected object's space, or the world's. Left out, it is wherever `anchor` is at the time.
    std::optional<Vec3> connectedAnchor;
    Vec3 axis{1, 0, 0};                ///< In this object's space: the hinge's pin, or the joint's x axis.
    Vec3 secondaryAxis{0, 1, 0};       ///< The joint's y axis.
    float breakForce = kUnbreakable;   ///< Newtons, averaged over a step.
    float breakTorque = kUnbreakable;  ///< N m.
    bool bodiesCollide = false;
};

/// Ties the `RigidBody` on its object to another. When it breaks, the object's components get `OnJointBreak` and the
/// joint is destroyed.
class Joint : public Component {
public:
    ~Joint() override;

    /// Makes the joint. The two objects' rotations when it is called, or inside a builder when the joint wakes, are its
    /// zero angles.
    void Connect(const JointMount& mount);
    const JointMount& Mount() const;
    Ref<RigidBody> ConnectedBody() const { return Mount().connectedBody; }
    void SetConnectedAnchor(Vec3 anchor);
    /// What it bore in the last step, in newtons.
    Vec3 CurrentForce() const;
    /// And in newton metres.
    Vec3 CurrentTorque() const;

protected:
    Joint();
    /// Has the simulated joint built anew before the next step.
    void Retune();
    simulation::Link& Simulated() const { return *_link; }

private:
    friend class simulation::Link;

    virtual simulation::Freedoms DescribeFreedoms() const = 0;
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<simulation::Link> _link;
};

/// Angles are in degrees, positive in the sense of a positive rotation about the axis.
struct HingeLimits {
    float min = 0;
    float max = 0;
    float bounciness = 0;
};

struct HingeSpring {
    float spring = 0;  ///< N m per radian.
    float damper = 0;  ///< N m per rad/s.
    float targetAngle = 0;
};

struct HingeMotor {
    float targetSpeed = 0;  ///< Degrees per second.
    float maxTorque = 0;    ///< N m.
};

class HingeJoint : public Joint {
public:
    HingeJoint& SetLimits(std::optional<HingeLimits> limits);
    HingeJoint& SetSpring(std::optional<HingeSpring> spring);
    /// The motor runs only while it is switched on, and meanwhile the spring rests.
    HingeJoint& SetMotor(HingeMotor motor);
    HingeJoint& SetMotorOn(bool on);
    /// Degrees from the pose in which it was connected.
    float Angle() const;

private:
    simulation::Freedoms DescribeFreedoms() const override;

    std::optional<HingeLimits> _limits;
    std::optional<HingeSpring> _spring;
    HingeMotor _motor;
    bool _isMotorOn = false;
};

enum class JointMotion { Locked, Limited, Free };

/// What a `ConfigurableJoint` allows along and about its own axes. The defaults make a ball joint.
struct JointMotions {
    JointMotion x = JointMotion::Locked;
    JointMotion y = JointMotion::Locked;
    JointMotion z = JointMotion::Locked;
    JointMotion angularX = JointMotion::Free;
    JointMotion angularY = JointMotion::Free;
    JointMotion angularZ = JointMotion::Free;
    float linearLimit = 0;       ///< Metres either way. The stop is rigid.
    float lowAngularXLimit = 0;  ///< Degrees.
    float highAngularXLimit = 0;
    float angularYLimit = 0;  ///< Degrees either way; at most 85.
    float angularZLimit = 0;  ///< Degrees either way.
};

/// For hitches, chains and the limbs of ragdolls.
class ConfigurableJoint : public Joint {
public:
    const JointMotions& Motions() const { return _motions; }
    ConfigurableJoint& SetMotions(const JointMotions& motions);
    ConfigurableJoint& SetLinearLimit(float limit);

private:
    simulation::Freedoms DescribeFreedoms() const override;

    JointMotions _motions;
};

}  // namespace engine
