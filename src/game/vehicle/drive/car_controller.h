#pragma once

#include <memory>

#include "game/vehicle/drive/car_control.h"
#include "game/vehicle/drive/drive_configs.h"
#include "game/vehicle/drive/vehicle_controller.h"

namespace platform {
class NetworkView;
}

namespace game {

class CarHealth;
class DamageableObject;
class Nickname;
class TrailerController;
class VehicleDamageController;
struct CarSettings;
struct CarSO;

/// A car, and its identity to the rest of the game. Each physics step it turns its driver's six values into torque,
/// braking and steering at the wheels: engine (car_engine.cpp), transmission and brakes (car_transmission.cpp), then
/// steering (car_steering.cpp).
class CarController : public VehicleController {
public:
    using EngineConfig = game::EngineConfig;
    using GearboxConfig = game::GearboxConfig;
    using SteerConfig = game::SteerConfig;

    // Set by the template.
    std::shared_ptr<const CarSO> _carScriptableObject;
    engine::Ref<game::CarHealth> carHealth;  ///< The level puts its HUD's in the place of the player's.
    engine::Ref<game::Nickname> _nickname;
    engine::Ref<DamageableObject> EngineDamageableObject;
    EngineConfig Engine;
    GearboxConfig Gearbox;
    SteerConfig Steer;
    /// Boost adds only the torque that the tyres can carry. For a boost so strong that it would just spin the car.
    bool boostKeepsGrip = false;
    bool StartEngineInAwake = false;
    float StartEngineDellay = 0.5f;  ///< Seconds of cranking.
    engine::Ref<engine::SceneObject> SteerWheel;
    float SteerWheelMaxAngle = 0;  ///< Degrees that the model turns at full lock.
    engine::LayerMask TrailerConnectorMask;
    engine::Ref<engine::SceneObject> TrailerConnectorPosition;

    static inline engine::Event<CarController&> OnRespawnVehile;
    static inline engine::Event<CarController&> OnDisableCarController;
    engine::Event<> OnConnectTrailer;          ///< Also after unhitching.
    engine::Event<float> OnStartEngineAction;  ///< With the seconds that starting will take.
    engine::Event<> OnStopEngineAction;
    engine::Event<> BackFireAction;
    engine::Event<int> OnChangeGearAction;

    engine::Ref<ICarControl> CarControl;
    bool BlockControl = false;  ///< The car ignores its driver.

    /// Builds the drive tables from the configs and the wheels' flags: once, unless `devUpdate` is set.
    void Init(bool devUpdate);
    void InitCar() { Init(true); }
    /// Takes the engine, gearbox, grip and durability of a record. Which wheels drive is up to their own flags.
    void InitSettings(const CarSettings& settings, bool devSettings);

    const CarSO& CarScriptableObject() const { return *_carScriptableObject; }
    engine::Ref<game::CarHealth> CarHealth() const { return carHealth; }
    engine::Ref<game::Nickname> Nickname() const { return _nickname; }
    engine::Ref<VehicleDamageController> DamageController() const { return _damageController; }
    engine::Ref<platform::NetworkView> NetworkView() const;
    /// Kilometres or miles since the car was created.
    float DistanceTraveled() const { return _distanceTraveled; }

    /// While it runs, the car takes no hits.
    engine::Routine SetRespawn();
    bool IsRespawn() const { return _isRespawn; }
    void ResetVehicle() override;
    void RestoreVehicle() override;
    /// Stands the car upright at a place, rolling forward at `speed` m/s in a gear that suits it.
    void Place(engine::Vec3 position, float yaw, float speed);

    // The driver's values, or none while control is blocked.
    bool InHandBrake() const { return Driver() && Driver()->HandBrake(); }
    float HorizontalControl() const { return Driver() ? Driver()->Horizontal() : 0; }

    // Engine
    /// Fills the boost tank, and shares the torque among the drive wheels.
    void AwakeEngine();
    /// A damaged engine may fail to catch.
    void StartEngine();
    void StopEngine();
    void PlayBackfireWithProbability() { PlayBackfireWithProbability(Engine.ProbabilityBackfire); }
    void PlayBackfireWithProbability(float probability);
    bool EngineIsOn() const { return _engineIsOn; }
    float EngineRPM() const { return _engineRpm; }
    float TargetRPM() const { return _targetRpm; }
    float MinRPM() const { return Engine.MinRPM; }
    float MaxRPM() const { return Engine.MaxRPM; }
    float EngineLoad() const { return _engineLoad; }  ///< -1..1.
    float EngineHealth() const;                       ///< 0..1.
    /// Dead, and not yet respawned: a pedal does not crank it.
    bool IsWreck() const;
    bool InCutOff() const { return _inCutOff; }
    float CurrentAcceleration() const { return _acceleration; }
    float CurrentBrake() const { return _brake; }
    float CurrentTurbo() const { return _turbo; }       ///< 0..1.
    float BoostAmount() const { return _boostAmount; }  ///< Seconds left.
    bool InBoost() const { return _inBoost; }
    float TCSMultiplayer() const { return _tractionFactor; }
    /// The factor on `MaxMotorTorque` at this moment.
    float CurrentMotorTorque() const;
    float MaxMotorTorque() const { return _torquePerWheel; }

    // Transmission and brakes
    /// -1 is reverse, 0 neutral.
    int CurrentGear() const { return _currentGear; }
    /// Keeps to the gears that there are: a tuned gearbox may have no forward one at all.
    void SetCurrentGear(int gear);
    int CurrentGearIndex() const { return _currentGear + 1; }
    bool InChangeGear() const { return _changeGearTimer > 0; }
    void NextGear();
    void PrevGear();
    const std::vector<engine::Ref<Wheel>>& DriveWheels() const { return _driveWheels; }
    bool ABSIsActive() const { return _absIsActive; }

    // Steering
    float CurrentSteerAngle() const { return _steerAngle; }

    // Trailer
    virtual void TryConnectDisconnectTrailer();
    bool CanConnectTrailer() const { return _canConnectTrailer; }
    engine::Ref<TrailerController> ConnectedTrailer() const { return _connectedTrailer; }
    engine::Ref<TrailerController> NearestTrailer() const { return _nearestTrailer; }

private:
    void OnCreate() override;
    void OnDisable() override { OnDisableCarController.Raise(*this); }
    void OnPhysicsStep() override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;

    const ICarControl* Driver() const { return BlockControl ? nullptr : CarControl.Get(); }
    bool IsHitch(const engine::Collider& collider) const;

    engine::Routine CrankEngine();
    void UpdateEngine();
    void UpdateStoppedEngine();
    void ReadPedals();
    void UpdateRevs();
    float WantedRpm() const;
    void UpdateTurbo();

    void AwakeTransmission();
    float RatioOf(int gear) const { return _allGearsRatio[gear + 1]; }
    int TopGear() const { return static_cast<int>(_allGearsRatio.size()) - 2; }
    bool IsInMissingGear() const { return _currentGear < 0 && !Gearbox.HasRGear; }
    void UpdateTransmission();
    void DriveTheWheels();
    float WithinGrip(const Wheel& wheel, float boostedTorque) const;
    void ShiftByRevs();
    void ShiftByPedals();
    void UpdateBrakes();

    void UpdateSteering();
    bool IsDriftHelpActive() const;
    void HelpYaw();
    void TurnOnTheSpot();
    float SteerRate(bool helping) const;

    engine::Ref<VehicleDamageController> _damageController;
    mutable engine::Ref<platform::NetworkView> _networkView;
    engine::Ref<TrailerController> _connectedTrailer;
    engine::Ref<TrailerController> _nearestTrailer;
    bool _canConnectTrailer = false;
    bool _isInited = false;
    bool _isRespawn = false;
    float _distanceTraveled = 0;

    engine::RoutineHandle _cranking;
    bool _engineIsOn = false;
    bool _inCutOff = false;
    bool _inBoost = false;
    float _engineRpm = 0;
    float _targetRpm = 0;
    float _engineLoad = 0;
    float _cutOffTimer = 0;
    float _torquePerWheel = 0;
    float _acceleration = 0;
    float _brake = 0;
    float _turbo = 0;
    float _boostAmount = 0;
    float _tractionFactor = 1;

    std::vector<float> _allGearsRatio;  ///< Reverse, neutral, first...
    std::vector<engine::Ref<Wheel>> _driveWheels;
    int _currentGear = 0;
    float _changeGearTimer = 0;
    bool _absIsActive = false;

    std::vector<engine::Ref<Wheel>> _steeringWheels;
    float _steerAngle = 0;
    float _prevSteerAngle = 0;
    float _steerWheelStartXAngle = 0;
};

}  // namespace game
