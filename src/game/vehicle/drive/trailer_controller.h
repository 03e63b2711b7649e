#pragma once

#include "engine/physics/joint.h"
#include "game/vehicle/drive/vehicle_controller.h"

namespace game {

class CarController;
class CarLighting;

/// The hitch. Its x axis stands upright, so the x limits say how far the trailer may swing out; degrees.
struct ConfigurableJointConfig {
    engine::Vec3 Axis{0, 1, 0};
    engine::JointMotion XMotion = engine::JointMotion::Locked;
    engine::JointMotion YMotion = engine::JointMotion::Limited;
    engine::JointMotion ZMotion = engine::JointMotion::Locked;
    engine::JointMotion AngularXMotion = engine::JointMotion::Limited;
    engine::JointMotion AngularYMotion = engine::JointMotion::Limited;
    engine::JointMotion AngularZMotion = engine::JointMotion::Limited;
    float HighAngularXLimit = 100;
    float LowAngularXLimit = -100;
    float AngularYLimit = 20;
    float AngularZLimit = 13;
    float BrakeForce = 5000000;
    float BreakTorque = 5000000;
};

/// A trailer: parked on its leg, or hitched to a car whose brakes and lamps it follows.
class TrailerController : public VehicleController {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> TrailerConnectorPosition;
    engine::Ref<engine::SceneObject> TrailerSupportObject;  ///< The parking leg.
    engine::Vec3 ConnectedSupportPosition;
    engine::Vec3 DisconnectedSupportPosition;
    float ConnectSpeed = 2;  ///< 1/s: how fast the hitch pulls in.
    ConfigurableJointConfig JointConfig;
    engine::Ref<game::CarLighting> CarLighting;

    /// With no car it is unhitched.
    void ConnectVehicle(engine::Ref<CarController> car);
    engine::Ref<CarController> ConnectedToCar() const { return _car; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void CreateJoint();
    void MoveLeg();
    /// False once the hitches have met.
    bool PullIn();

    engine::Ref<CarController> _car;
    engine::Ref<engine::ConfigurableJoint> _joint;
};

}  // namespace game
