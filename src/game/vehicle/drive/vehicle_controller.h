#pragma once

#include <string>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/event.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "game/vehicle/cooldown.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class VehicleSFX;
class Wheel;

/// A body on wheels: a car or a trailer. Its object needs a rigid body and at least one mesh.
class VehicleController : public engine::Component {
public:
    // Set by the template.
    bool ShowBoundsGizmo = false;  ///< For an editor's view of the bounds.
    std::string VehicleName;       ///< The game shows the name of the car's data instead.
    std::vector<engine::Ref<Wheel>> Wheels;
    engine::Ref<engine::SceneObject> COM;
    /// The vehicle is visible when one of these is. Left empty, its largest mesh serves.
    std::vector<engine::Ref<engine::MeshRenderer>> BaseViews;
    engine::Ref<engine::SceneObject> FirstPersonCameraPos;

    engine::Event<VehicleController&, const engine::Contact&> CollisionAction;
    engine::Event<VehicleController&, const engine::Contact&> CollisionStayAction;
    engine::Event<> BeforeResetVehicleAction;
    engine::Event<> AfterResetVehicleAction;

    /// True while the player rig drives it.
    bool IsPlayerVehicle = false;

    engine::Ref<engine::RigidBody> RB() const { return _body; }
    /// Its first rear wheel, or its first front one; empty when it has none.
    engine::Ref<Wheel> FirstWheel(bool rear) const;
    /// Of its meshes, in its own space.
    const engine::Bounds& Bounds() const { return _bounds; }
    /// The longest edge of `Bounds`.
    float Size() const;
    engine::Ref<game::VehicleSFX> VehicleSFX();

    float CurrentSpeed() const { return _speed; }  ///< m/s.
    float SpeedInHour() const;                     ///< km/h or mph, as the settings say.
    /// The slide: degrees from the nose to the direction of travel, positive to the right.
    float VelocityAngle() const { return _velocityAngle; }
    float PrevVelocityAngle() const { return _prevVelocityAngle; }
    /// 1 forwards, -1 backwards, 0 when all but standing.
    int VehicleDirection() const;
    bool VehicleIsGrounded() const { return _isGrounded; }
    /// Up to half a second out of date.
    bool VehicleIsVisible();

    /// Tosses the vehicle, so that one on its roof may land on its wheels.
    virtual void ResetVehicle();
    /// Gives the body back its shape and parts, though not its health.
    virtual void RestoreVehicle();

    void OnContactBegin(const engine::Contact& contact) override { CollisionAction.Raise(*this, contact); }
    void OnContactStay(const engine::Contact& contact) final { CollisionStayAction.Raise(*this, contact); }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void MeasureBounds();

    engine::Ref<engine::RigidBody> _body;
    engine::Ref<game::VehicleSFX> _vehicleSFX;
    engine::Bounds _bounds;
    float _speed = 0;
    float _velocityAngle = 0;
    float _prevVelocityAngle = 0;
    Cooldown _visibilityCheck;
    bool _vehicleIsVisible = false;
    bool _isGrounded = false;
};

}  // namespace game
