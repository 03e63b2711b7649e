#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

class CarController;
class GameController;
class VehicleController;

/// A part of the player rig, which is bound to the player's vehicle.
class InitializePlayer : public engine::Component {
public:
    // Set by the template.
    engine::Ref<VehicleController> TargetVehicle;  ///< Bound at the start, if set.

    /// False, with an error, for no vehicle.
    virtual bool Initialize(engine::Ref<VehicleController> vehicle);
    /// Also switches its object off.
    virtual void Uninitialize();
    void setTarget(engine::Ref<VehicleController> tg) { TargetVehicle = tg; }

    bool IsInitialized() const { return static_cast<bool>(_vehicle); }
    engine::Ref<VehicleController> Vehicle() const { return _vehicle; }
    /// The vehicle, if it is a car.
    engine::Ref<CarController> Car() const { return _car; }
    /// The level's, or none outside a level.
    engine::Ref<game::GameController> GameController() const;

protected:
    void OnStart() override;

private:
    engine::Ref<VehicleController> _vehicle;
    engine::Ref<CarController> _car;
};

/// The root of the player rig: it binds the input, the camera and the dashboard in one call.
class PlayerController : public InitializePlayer {
public:
    // Set by the template.
    std::vector<engine::Ref<InitializePlayer>> InitializeObjects;
    bool NeedAddAudiolistinerToCar = true;

    /// Without a vehicle the rig destroys itself.
    bool Initialize(engine::Ref<VehicleController> vehicle) override;
    void Uninitialize() override;

private:
    void OnDestroy() override;
};

}  // namespace game
