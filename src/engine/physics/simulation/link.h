#pragma once

#include <array>
#include <memory>
#include <optional>

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/joint.h"
#include "engine/physics/simulation/body.h"

namespace engine::simulation {

/// The travel allowed along or about one axis, in metres or radians.
struct Range {
    float low = 0;
    float high = 0;
};
inline constexpr Range kFreeRange{1, -1};

/// What a joint allows. Bounce, spring and motor act about the x axis.
struct Freedoms {
    std::array<Range, 3> linear;
    std::array<Range, 3> angular;
    float bounciness = 0;
    std::optional<HingeSpring> spring;
    std::optional<HingeMotor> motor;
};

/// A joint in the simulation. It holds only while both its bodies are present.
class Link {
public:
    explicit Link(Joint& owner) : joint(owner) {}

    void Connect(const JointMount& newMount);
    /// Takes the present poses as the joint's zero, once for each Connect.
    void TakeZeroPose();
    bool Holds(const Body& body) const { return _constraint && (_own == &body || _other == &body); }
    /// Takes the constraint out of the world; the next step builds it again.
    void Release();

    void BeginStep();
    void EndSubstep(float duration);
    /// True when it bore more than it can.
    bool EndStep(float duration);
    static void Break(const Ref<Joint>& joint);

    Vec3 Force() const { return _force; }
    Vec3 Torque() const { return _torque; }
    /// Degrees about the x axis.
    float Twist() const;

    Joint& joint;
    JointMount mount;

private:
    enum class State { Unconnected, Waiting, Connected };

    void Build();
    void Apply(const Freedoms& freedoms);

    State _state = State::Unconnected;
    bool _isToWorld = false;
    Quat _ownFrame;    ///< The joint's axes in its own object's space,
    Quat _otherFrame;  ///< and at zero angles in the connected object's.

    Body* _own = nullptr;
    Body* _other = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> _constraint;
    btJointFeedback _feedback;
    bool _isDriven = false;
    Vec3 _impulse;
    Vec3 _angularImpulse;
    Vec3 _force;
    Vec3 _torque;
};

}  // namespace engine::simulation
