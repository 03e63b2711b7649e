/*
 * Hitches a trailer to a car with a physics joint and keeps the two in step afterwards.
 * ConnectVehicle swaps the car, its lamp link and the joint together. The joint starts as loose as
 * the hitches are apart, and each physics step then draws it tighter until they meet. Only after
 * that does the trailer take over the car's brake; its parking leg moves according to whether
 * there is a car.
 */
#include "game/vehicle/drive/trailer_controller.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/effects/car_lighting.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {

using namespace engine;

void TrailerController::OnCreate() {
    VehicleController::OnCreate();
    if (!TrailerSupportObject) Log::Error("[{}] trailer without TrailerSupportObject", Object().Name());
    if (!CarLighting) CarLighting = Object().Get<game::CarLighting>();
}

void TrailerController::ConnectVehicle(Ref<CarController> car) {
    const auto lampsOf = [](const Ref<CarController>& towing) {
        return towing ? towing->Object().Get<game::CarLighting>() : nullptr;
    };
    // The old car is released before _car changes, or its lamps would stay linked to this trailer.
    if (const auto lamps = lampsOf(_car)) lamps->AdditionalLighting = nullptr;
    if (_car && CarLighting) CarLighting->SwithOffAllLights();
    DestroyNow(_joint);

    _car = car;
    if (_car) CreateJoint();
    if (const auto lamps = lampsOf(_car)) lamps->AdditionalLighting = CarLighting;
}

void TrailerController::CreateJoint() {
    const SceneObject& carHitch = *_car->TrailerConnectorPosition;
    const ConfigurableJointConfig& config = JointConfig;
    _joint = Object().Add<ConfigurableJoint>();
    // The present gap becomes the linear limit, so the new joint does not snap the trailer to the
    // car; PullIn closes it.
    _joint->SetMotions({config.XMotion, config.YMotion, config.ZMotion, config.AngularXMotion, config.AngularYMotion,
                        config.AngularZMotion, Distance(carHitch.Position(), TrailerConnectorPosition->Position()),
                        config.LowAngularXLimit, config.HighAngularXLimit, config.AngularYLimit, config.AngularZLimit});

    // The limits count from the trailer standing in line with the car.
    const Quat rotation = RB()->Rotation();
    // Turned for the Connect call alone and put back below. Hitched 30 degrees askew without this,
    // a trailer with limits of 100 could swing 130 to one side of the car and 70 to the other.
    RB()->SetRotation(_car->RB()->Rotation());
    _joint->Connect({.connectedBody = _car->RB(),
                     .anchor = TrailerConnectorPosition->LocalPosition(),
                     .connectedAnchor = carHitch.LocalPosition(),
                     .axis = config.Axis,
                     .secondaryAxis = kForward,
                     .breakForce = config.BrakeForce,
                     .breakTorque = config.BreakTorque});
    RB()->SetRotation(rotation);
}

void TrailerController::OnPhysicsStep() {
    VehicleController::OnPhysicsStep();
    MoveLeg();
    // A joint that broke under load leaves _car set, so the car is asked to let go as well.
    if (_car && !_joint) _car->TryConnectDisconnectTrailer();
    if (_joint && !_car) DestroyNow(_joint);

    // A trace of torque keeps the wheels from settling, so that they roll at once when they are pulled.
    constexpr float kTrace = 1e-7f;
    const bool pullingIn = PullIn();
    // No braking while the hitch pulls in, as it would work against the joint.
    const bool towed = _car && !pullingIn;
    for (const Ref<Wheel>& wheel : Wheels) {
        wheel->SetMotorTorque(pullingIn || (towed && _car->CurrentGear() != 0) ? kTrace : 0, true);
        wheel->SetBrakeTorque(towed ? _car->CurrentBrake() : 0);
    }
}

void TrailerController::MoveLeg() {
    if (!TrailerSupportObject) return;
    const Vec3 target = _car ? ConnectedSupportPosition : DisconnectedSupportPosition;
    const Vec3 position = TrailerSupportObject->LocalPosition();
    // The leg travels one unit a second, and is left alone once it has arrived.
    if (position != target) TrailerSupportObject->SetLocalPosition(MoveTowards(position, target, Clock::Delta()));
}

bool TrailerController::PullIn() {
    if (!_joint || _joint->Motions().linearLimit <= 0) return false;
    const float slack = Lerp(_joint->Motions().linearLimit, 0, ConnectSpeed * Clock::Delta());
    // Lerp alone would only come ever closer to 0, so the last centimetre is dropped at once. At a
    // ConnectSpeed of 2, a step of 0.02 s takes 4% off: 0.5 becomes 0.48.
    _joint->SetLinearLimit(slack < 0.01f ? 0 : slack);
    return true;
}

}  // namespace game
