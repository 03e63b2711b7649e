/*
 * Runs a wheel on top of the engine's wheel collider. Each physics step reads the suspension and
 * contact, and from these sets slip, temperature, friction, braking and the anti-roll force. The
 * late frame then poses the visible wheel from what the step stored. Death turns the view into a
 * loose body and disables the wheel; `FixPositon` takes that back.
 */
#include "game/vehicle/wheels/wheel.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/vehicle/data/car_settings.h"
#include "game/vehicle/drive/vehicle_controller.h"

namespace game {

using namespace engine;

void Wheel::OnCreate() {
    _vehicle = Object().GetInParents<VehicleController>();
    if (!_vehicle) {
        Log::Error("[Wheel] Parents without CarController");
        // Nothing below may run without a vehicle, since the rest of the class uses `_vehicle`
        // unchecked.
        return DestroyNow(this);
    }
    _collider = Object().Get<engine::WheelCollider>();
    MoveableDO::OnCreate();
    _viewStartPosition = WheelView->LocalPosition();
    for (const Ref<SceneObject>& child : WheelView->Children()) {
        // Damage bends these children step by step; `FixPositon` needs the untouched rotations to
        // straighten them.
        _initialChildRotations.emplace_back(child, child->LocalRotation());
    }
    SetCurrentGroundConfig(GroundDetection::GetDefaultGroundConfig());
    _vehicle->AfterResetVehicleAction.Add(this, &Wheel::ClearSlip);
    ReadSuspension();
}

void Wheel::OnPhysicsStep() {
    // Kept before `ReadSuspension` overwrites it. The difference is per step, and positive while
    // the spring is being compressed.
    const float previousSuspensionPos = _suspensionPos;
    ReadSuspension();
    if (const std::optional<WheelContact>& contact = _collider->GroundContact()) {
        ReadContact(*contact);
        _suspensionPosDiff = _suspensionPos - previousSuspensionPos;
    } else {
        ClearSlip();
        // In the air the spring counts as fully extended, whatever was just read, and as not
        // moving.
        _suspensionPos = _suspensionPosDiff = 0;
    }

    constexpr float TemperatureChangeSpeed = 0.1f;
    // Changes by 0.1 a second, so a cold tyre needs ten seconds of slipping to reach 1.
    _temperature = MoveTowards(_temperature, IsSlipping() ? 1 : 0, TemperatureChangeSpeed * Clock::Delta());
    FitTyreToGround();
    // Braking builds up gradually but lets go at once. If `BrakeSpeed` times the step is 0.1, a
    // demand of 1000 gives 100 in the first step; when the demand drops to 0, the minimum is 0
    // immediately.
    _collider->brakeTorque =
        std::min(_currentBrakeTorque, Lerp(_collider->brakeTorque, _currentBrakeTorque, BrakeSpeed * Clock::Delta()));
    if (AntiRollWheel && IsGrounded()) ApplyAntiRoll();
}

// 0 is fully extended, 1 fully compressed. With the centre at 0.3 and a travel of 0.2, a hub at
// 0.2 gives 0.5.
void Wheel::ReadSuspension() {
    _hubPosition = Object().PointToLocal(_collider->WorldPose().position);
    const float top = _collider->center.y;
    _suspensionPos = InverseLerp(top - _collider->suspension.distance, top, _hubPosition.y);
}

void Wheel::ReadContact(const WheelContact& contact) {
    _hit = contact;
    // Averaged with the previous value to smooth out jumps: a steady slip of 0.4 reads 0.2, then
    // 0.3, then 0.35. The sign is dropped.
    _forwardSlip = (_forwardSlip + std::abs(contact.forwardSlip)) / 2;
    _sidewaysSlip = (_sidewaysSlip + std::abs(contact.sidewaysSlip)) / 2;
    const Ref<IGroundEntity> ground =
        contact.collider ? GroundDetection::GetGroundEntity(contact.collider->Object()) : nullptr;
    SetCurrentGroundConfig(ground ? ground->GetGroundConfig(contact.point) : GroundDetection::GetDefaultGroundConfig());
}

void Wheel::ClearSlip() {
    _forwardSlip = _sidewaysSlip = 0;
    SetCurrentGroundConfig(GroundDetection::GetDefaultGroundConfig());
}

void Wheel::SetCurrentGroundConfig(const GroundConfigPtr& ground) {
    if (ground == _currentGroundConfig) return;
    _currentGroundConfig = ground;
    // A null config leaves the last stiffness in force.
    if (ground) _groundStiffness = ground->WheelStiffness;
}

/// The curves are rewritten only for another tyre or other ground, so that what a tuning panel sets stays meanwhile.
void Wheel::FitTyreToGround() {
    const bool newTyre = _fittedTyre != wheelSettings;
    if (newTyre) _fittedTyre = wheelSettings;
    // Differences of up to 0.01 are ignored, so the curves are not rebuilt for tiny changes.
    const auto isStale = [&](const FrictionCurve& curve, float stiffness) {
        return newTyre || std::abs(curve.stiffness - stiffness) > 0.01f;
    };

    FrictionCurve& forward = _collider->forwardFriction;
    const float grip = _groundStiffness * GripOfUpgrade(slip);
    if (isStale(forward, grip)) forward = wheelSettings->GetForward({.stiffness = grip});

    FrictionCurve& sideways = _collider->sidewaysFriction;
    // `forward` refers to the collider's own curve, so it has to be refitted before this line
    // reads it. With an extremum slip of 0.4 the factor is 0.84, so a grip of 1 gives a sideways
    // stiffness of 0.84.
    const float stiffness = grip * Lerp(0.6f, 1, 1 - std::abs(forward.extremumSlip));
    if (isStale(sideways, stiffness)) sideways = wheelSettings->GetSideways({.stiffness = stiffness});
}

// Pushes the body up at the more compressed wheel and down at the other, if the two name each
// other: positions 0.7 and 0.3 give leans of 0.4 and -0.4. The mass factor makes the same bar
// setting work alike on light and heavy cars.
void Wheel::ApplyAntiRoll() {
    RigidBody& body = *_vehicle->RB();
    const float lean = _suspensionPos - AntiRollWheel->_suspensionPos;
    if (lean != 0 && !body.IsSleeping())
        body.AddForceAt(Object().Up() * lean * AntiRollBar * 3.f * body.Mass(), Object().Position());
}

void Wheel::SetMotorTorque(float motorTorque, bool forceSetTroque) {
    // Without the force flag, a wheel that is not driven keeps whatever torque it had.
    if (DriveWheel || forceSetTroque) _collider->motorTorque = motorTorque;
}

void Wheel::SetSteerAngle(float steerAngle) {
    if (IsSteeringWheel()) _collider->steerAngle = SteerPercent * steerAngle;
}

// `FitTyreToGround` still watches these curves: it replaces one once its stiffness is more than
// 0.01 away from what tyre and ground call for.
void Wheel::InitFromCarSettings(const CarSettings& settings) {
    const auto curve = [](const WheelColliderConfig& config) { return OneWheelSettingSO::ConvertToCurve(config, {}); };
    _collider->forwardFriction =
        curve(rareWheel ? settings.backWheelsForwardFriction : settings.frontWheelsForwardFriction);
    _collider->sidewaysFriction =
        curve(rareWheel ? settings.backWheelsSidewaysFriction : settings.frontWheelsSidewaysFriction);
}

void Wheel::InitWheelSettings() {
    _collider->forwardFriction = wheelSettings->GetForward(_collider->forwardFriction);
    _collider->sidewaysFriction = wheelSettings->GetSideways(_collider->sidewaysFriction);
}

// An unseen vehicle gives no rotation, which tells callers to skip posing, and the angle stands
// still meanwhile. `fmod` keeps the angle within a turn and keeps its sign, so rolling backwards
// gives negative angles.
std::optional<Quat> Wheel::Spin() {
    if (!_vehicle->VehicleIsVisible()) return std::nullopt;
    _currentRotateAngle = std::fmod(_currentRotateAngle + RPM() * Clock::Delta() * 6.28f, 360.f);
    return AngleAxis(_currentRotateAngle, kRight);
}

void Wheel::OnLateFrame() {
    const std::optional<Quat> spin = Spin();
    if (!spin) return;
    // Covers 30% of the remaining gap each frame, which softens the jumps between physics steps.
    const Vec3 position = Lerp(WheelView->LocalPosition(), _hubPosition, 0.3f);
    // The spin is applied first, about the wheel's own axle, then steering, then camber. The hub
    // takes the same stance without the spin.
    const Quat stance = AngleAxis(Camber(), kForward) * AngleAxis(_collider->steerAngle, kUp);
    WheelView->SetLocalPose(position, stance * *spin);
    if (WheelHub) WheelHub->SetLocalPose(position, stance);
}

void BikeWheel::OnLateFrame() {
    if (const std::optional<Quat> spin = Spin()) WheelView->SetLocalRotation(*spin);
}

// On independent suspension the lean mirrors between sides: with a maximum of 10 degrees, a
// position of 0.8 gives 3 on one side and -3 on the other. On a dependent one, positions 0.7 and
// 0.3 give both linked wheels 2 degrees, as if on one rigid axle.
float Wheel::Camber() const {
    const float x = Object().LocalPosition().x;
    if (!DependentSuspension || !AntiRollWheel) return (_suspensionPos - 0.5f) * MaxSuspensionWheelAngle * Sign(x);
    const float side = Sign(x - AntiRollWheel->Object().LocalPosition().x);
    return (_suspensionPos - AntiRollWheel->_suspensionPos) / 2 * MaxSuspensionWheelAngle * side;
}

void Wheel::TryDetouch() {
    if (_hit.force > DetouchMaxHitForce) Kill();
}

void Wheel::SetDamage(float damage, Ref<VehicleDamageController> collisionVehicle) {
    MoveableDO::SetDamage(damage, collisionVehicle);
    const Quat bend = AngleAxis(MaxVisualDamageAngle * GetClampedDamage(damage) / InitHealth(), kUp);
    // Multiplies the present rotation, not the initial one, so the bends of successive hits add
    // up.
    for (const auto& [child, initial] : _initialChildRotations) child->SetLocalRotation(child->LocalRotation() * bend);
}

void Wheel::DoDeath() {
    MoveableDO::DoDeath();
    // Disabled means the wheel has already come off; a second pass would detach it again.
    if (!IsEnabled()) return;
    // Turns per minute into radians per second: 600 becomes about 62.8. Taken while the collider
    // is still enabled.
    const Vec3 spin = Object().Right() * RPM() * (2 * kPi / 60);
    _forwardSlip = _sidewaysSlip = _suspensionPos = _suspensionPosDiff = 0;
    _hit = {};
    SetEnabled(false);
    _collider->SetEnabled(false);

    WheelView->SetParent(nullptr);
    RigidBody& loose = WheelView->Add<RigidBody>().SetMass(_collider->mass).SetAngularDrag(1);
    SetViewSolid(true);
    // The speed of the body at this very point, so a wheel lost in a spin flies off the way it was
    // moving.
    loose.SetVelocity(_vehicle->RB()->VelocityAt(WheelView->Position()));
    loose.SetAngularVelocity(spin);
}

void Wheel::FixPositon(float fixVelosity) {
    for (const auto& [child, initial] : _initialChildRotations) child->SetLocalRotation(initial);
    SetViewSolid(false);
    DestroyNow(WheelView->Get<RigidBody>());
    if (!WheelView->Parent()) WheelView->SetParent(Object());
    // The pose is relative to the wheel, so the view has to be back under its parent first.
    WheelView->SetLocalPose(_viewStartPosition, kNoRotation);
    MoveableDO::FixPositon(fixVelosity);
    if (IsDead()) SetHealth(fixVelosity);  // Or it would never touch the ground again.
    SetEnabled(true);
    _collider->SetEnabled(true);
}

// The view's mesh collider is on only while the wheel lies loose; a view without one is left
// alone.
void Wheel::SetViewSolid(bool solid) {
    if (const auto collider = WheelView->GetInChildren<MeshCollider>(Inactive::Include)) collider->SetEnabled(solid);
}

}  // namespace game
