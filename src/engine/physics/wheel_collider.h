#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;
namespace simulation {
class Chassis;
}

/// Grip against slip: it rises from zero to the extremum, eases to the asymptote and stays there. A tyre's force is
/// value x stiffness x the load on it, so a value of 1 lets a car corner or brake at 1 g.
struct FrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.75f;
    float stiffness = 1;

    /// For a slip of either sign; includes the stiffness.
    float Grip(float slip) const;
};

struct Suspension {
    float distance = 0.3f;  ///< Travel in metres, downward from the collider's centre.
    float spring = 35000;   ///< N/m.
    float damper = 4500;    ///< N s/m.
    /// Where the wheel rests under the car's own weight, whatever the spring: 0 fully extended, 1 fully compressed.
    float targetPosition = 0.5f;

    float RestingDrop() const { return (1 - targetPosition) * distance; }
};

struct WheelContact {
    Ref<Collider> collider;
    Vec3 point{};
    Vec3 normal{};
    Vec3 forward{};  ///< The rolling direction on the ground.
    Vec3 sideways{};
    float force = 0;  ///< Load on the tyre in newtons: about a quarter of the car's weight at rest.
    /// (Tread speed - road speed) / road speed: positive when spinning, -1 when locked. Road speeds under 4 m/s count
    /// as 4 in the divisor of both slips.
    float forwardSlip = 0;
    float sidewaysSlip = 0;  ///< Slip angle in radians, positive when sliding to the right.
};

struct WheelPose {
    Vec3 position{};
    Quat rotation{1, 0, 0, 0};
};

/// A sprung wheel with a slipping tyre, carrying the nearest `RigidBody` above it. It feels for the ground along its
/// object's down axis and has no solid shape of its own; it rolls through debris much lighter than its car. At the end
/// of its travel a bump stop holds up to eight times its load at rest: a harder landing brings the body's own collider
/// down onto the ground.
/// The spin is solved implicitly, so it needs no substeps.
class WheelCollider : public Component {
public:
    // Set by the template; all may be changed between steps.
    Vec3 center{};              ///< The hub at full compression, in the object's space.
    float radius = 0.35f;       ///< Metres.
    float mass = 20;            ///< Kilograms; gives the spin its inertia.
    float spinDamping = 0.25f;  ///< N m per rad/s.
    /// How far above the ground the tyre's forces reach the body, in metres. Nearer the centre of mass means less
    /// lean and a car that slides instead of tipping over.
    float forceHeight = 0.25f;
    Suspension suspension;
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction{.extremumSlip = 0.2f, .asymptoteSlip = 0.5f};

    // Set by the driver; they hold until changed.
    float motorTorque = 0;  ///< N m; positive drives forward.
    float brakeTorque = 0;  ///< N m.
    float steerAngle = 0;   ///< Degrees; positive turns right.

    float Rpm() const;
    /// Makes the wheel turn as if rolling at this speed in m/s, for a car that is put down moving.
    void SetRollingSpeed(float speed) { _spin = speed / radius; }
    bool IsGrounded() const { return _contact.has_value(); }
    /// As of the last step.
    const std::optional<WheelContact>& GroundContact() const { return _contact; }
    /// The hub, steered and spun. It follows the object, so it is as smooth as the body's picture.
    WheelPose WorldPose() const;
    Ref<RigidBody> Body() const;

private:
    friend class simulation::Chassis;

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    float _spin = 0;             ///< rad/s.
    float _spinAngle = 0;        ///< Radians.
    std::optional<float> _drop;  ///< Metres from `center` down to the hub, once it has been stepped.
    Vec3 _impulse{};             ///< Last step's forward, sideways and normal impulses: the next step's first guess.
    std::optional<WheelContact> _contact;
};

}  // namespace engine
