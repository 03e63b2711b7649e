#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

namespace simulation {
class Body;
}

/// A choice among the world's axes.
struct Axes {
    bool x = false;
    bool y = false;
    bool z = false;

    bool operator==(const Axes&) const = default;
};
inline constexpr Axes kAllAxes{true, true, true};

/// Hands its object to the simulation. Its shape is every solid collider on the object and below it that has no nearer
/// body; it may be added and destroyed at any time, also under another body.
///
/// Moving the object teleports a dynamic body. A kinematic body follows its object and pushes what is in its way;
/// one that carries things should be moved in the physics step, since frames and steps do not keep time.
/// Vectors are in world space unless said otherwise. A value that is not finite is refused with a logged error.
class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    float Mass() const;  ///< Kilograms; 1 at first.
    RigidBody& SetMass(float mass);
    /// In the object's space. Until it is set it is the centre of the colliders' volume.
    Vec3 CenterOfMass() const;
    RigidBody& SetCenterOfMass(Vec3 local);
    Vec3 WorldCenterOfMass() const;
    float Drag() const;  ///< Share of the velocity lost per second; 0 at first.
    RigidBody& SetDrag(float drag);
    float AngularDrag() const;  ///< 0.05 at first.
    RigidBody& SetAngularDrag(float drag);
    bool UsesGravity() const;
    RigidBody& SetUsesGravity(bool uses);
    bool IsKinematic() const;
    RigidBody& SetKinematic(bool kinematic);
    Axes FrozenPosition() const;
    RigidBody& FreezePosition(Axes axes);
    RigidBody& FreezeRotation(Axes axes);
    /// No body passes through fixed scenery. With this on, a small fast one does not pass through other bodies either.
    RigidBody& SetContinuousDetection(bool continuous);
    /// On at first: between two steps the object is shown between the body's last two poses.
    bool IsInterpolated() const;
    RigidBody& SetInterpolated(bool interpolated);

    /// The simulated pose, which outside the physics step is up to one step ahead of the object's.
    Vec3 Position() const;
    Quat Rotation() const;
    /// Teleports body and object, keeping the velocity.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Glides there during the next step. A kinematic body carries and pushes others on the way.
    void MovePosition(Vec3 position);

    Vec3 Velocity() const;  ///< m/s, of the centre of mass.
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;  ///< rad/s.
    void SetAngularVelocity(Vec3 velocity);
    Vec3 VelocityAt(Vec3 point) const;

    /// Forces (N) and torques (N m) act throughout the next step; impulses (N s) at once.
    void AddForce(Vec3 force);
    void AddForceAt(Vec3 force, Vec3 point);
    void AddTorque(Vec3 torque);
    void AddImpulse(Vec3 impulse);
    void AddImpulseAt(Vec3 impulse, Vec3 point);

    /// A body that has lain still for a while costs nothing until something disturbs it.
    bool IsSleeping() const;
    void Wake();

    /// For engine/physics only.
    simulation::Body& Simulated() const { return *_body; }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<simulation::Body> _body;
};

}  // namespace engine
