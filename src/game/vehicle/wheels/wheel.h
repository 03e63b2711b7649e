#pragma once

#include "engine/physics/wheel_collider.h"
#include "game/vehicle/damage/damageable_object.h"
#include "game/vehicle/data/wheel_settings.h"
#include "game/vehicle/wheels/ground.h"

namespace game {

class VehicleController;
struct CarSettings;

/// One wheel of a vehicle, beside its `WheelCollider`: it passes the car's torque and steering on, takes its grip from
/// the ground, poses the visible wheel, and can be torn off.
class Wheel : public MoveableDO {
public:
    /// Newtons. A wheel that carries more than this cannot give way to a hit, and comes off.
    static constexpr float DetouchMaxHitForce = 2500;

    // Set by the template.
    float SteerPercent = 0;  ///< Share of the car's steer angle; negative turns the other way.
    bool DriveWheel = false;
    bool HandBrakeWheel = false;
    bool rareWheel = false;    ///< A rear wheel.
    float MaxBrakeTorque = 0;  ///< N m.
    float BrakeSpeed = 2;      ///< 1/s: how fast the brake bites. It lets go at once.
    WheelSettingPtr wheelSettings;
    float slip = 0;  ///< The garage's upgrade value, 0 to 1: see `GripOfUpgrade`.
    engine::Ref<engine::SceneObject> WheelView;
    engine::Ref<engine::SceneObject> WheelHub;  ///< Follows the view, but does not spin.
    float MaxVisualDamageAngle = 5;             ///< Degrees that the wheel is bent when all its health is gone.
    float MaxSuspensionWheelAngle = 0;          ///< Degrees of camber over the suspension's travel.
    bool DependentSuspension = false;           ///< A rigid axle with `AntiRollWheel`.
    engine::Ref<Wheel> AntiRollWheel;
    float AntiRollBar = 0;
    bool StopEmitFX = false;  ///< It leaves no skid marks.

    /// The factor on a tyre's grip.
    static float GripOfUpgrade(float upgrade) { return 1 + 0.25f * upgrade; }

    engine::WheelCollider& WheelCollider() const { return *_collider; }
    bool IsGrounded() const { return !IsDead() && IsEnabled() && _collider->IsGrounded(); }
    bool IsSteeringWheel() const { return SteerPercent != 0; }
    float RPM() const { return _collider->Rpm(); }
    float Radius() const { return _collider->radius; }
    /// Where the hub was in the vehicle at first.
    engine::Vec3 LocalPositionOnAwake() const { return InitialPos() + _viewStartPosition; }
    /// The last contact with the ground.
    const engine::WheelContact& Hit() const { return _hit; }
    engine::Vec3 HitPoint() const { return _hit.point; }
    const GroundConfigPtr& CurrentGroundConfig() const { return _currentGroundConfig; }
    void SetCurrentGroundConfig(const GroundConfigPtr& ground);

    // Smoothed slips. A normalised one is 1 at the peak of the tyre's grip.
    float CurrentForwardSlip() const { return _forwardSlip; }
    float CurrentSidewaysSlip() const { return _sidewaysSlip; }
    float ForwardSlipNormalized() const { return _forwardSlip / _collider->forwardFriction.extremumSlip; }
    float SidewaysSlipNormalized() const { return _sidewaysSlip / _collider->sidewaysFriction.extremumSlip; }
    float SlipNormalized() const { return std::max(ForwardSlipNormalized(), SidewaysSlipNormalized()); }
    bool HasForwardSlip() const { return _forwardSlip > _collider->forwardFriction.asymptoteSlip; }
    bool HasSideSlip() const { return _sidewaysSlip > _collider->sidewaysFriction.asymptoteSlip; }
    bool IsSlipping() const { return HasForwardSlip() || HasSideSlip(); }
    float WheelTemperature() const { return _temperature; }  ///< 0..1.

    /// 0 fully extended, 1 fully compressed.
    float SuspensionPos() const { return _suspensionPos; }
    float SuspensionPosDiff() const { return _suspensionPosDiff; }

    /// Only a drive wheel takes it, unless it is forced.
    void SetMotorTorque(float motorTorque, bool forceSetTroque = false);
    /// A share of `MaxBrakeTorque`.
    void SetBrakeTorque(float brakeTorque) { _currentBrakeTorque = MaxBrakeTorque * brakeTorque; }
    void SetHandBrake(bool handBrake) { SetBrakeTorque(HandBrakeWheel && handBrake ? 1 : 0); }
    void SetSteerAngle(float steerAngle);

    void InitFromCarSettings(const CarSettings& settings);
    void InitWheelSettings();

    void TryDetouch();
    void SetDamage(float damage, engine::Ref<VehicleDamageController> collisionVehicle) override;
    void DoDeath() override;
    void FixPositon(float fixVelosity) override;

protected:
    /// Turns the wheel on by this frame's share, and gives its spin; nothing while nobody sees it.
    std::optional<engine::Quat> Spin();

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    void ReadSuspension();
    void ReadContact(const engine::WheelContact& contact);
    void ClearSlip();
    void FitTyreToGround();
    void ApplyAntiRoll();
    float Camber() const;
    void SetViewSolid(bool solid);

    engine::Ref<VehicleController> _vehicle;
    engine::Ref<engine::WheelCollider> _collider;
    engine::WheelContact _hit;
    GroundConfigPtr _currentGroundConfig;
    WheelSettingPtr _fittedTyre;
    std::vector<std::pair<engine::Ref<engine::SceneObject>, engine::Quat>> _initialChildRotations;
    engine::Vec3 _viewStartPosition;
    engine::Vec3 _hubPosition;  ///< In the wheel object's space.
    float _groundStiffness = 0;
    float _forwardSlip = 0;
    float _sidewaysSlip = 0;
    float _temperature = 0;
    float _suspensionPos = 0;
    float _suspensionPosDiff = 0;
    float _currentBrakeTorque = 0;
    float _currentRotateAngle = 0;
};

/// A two-wheeler's wheel, which its fork steers and springs: the view only spins.
class BikeWheel : public Wheel {
    void OnLateFrame() override;
};

}  // namespace game
