#pragma once

#include <vector>

#include "game/vehicle/effects/light_object.h"

namespace game {

class CarController;

enum class TurnsStates { Off, Left, Right, Alarm };

/// Works the lamps under its object: the brake and reverse lamps by the car, the rest by the driver.
class CarLighting : public engine::Component {
public:
    // Set by the template.
    float TurnsSwitchHalfRepeatTime = 0.5f;  ///< Seconds: half the blinkers' period.

    /// The lamps under its object by their kind, gathered when it starts.
    std::vector<engine::Ref<LightObject>> MainLights, LeftTurnLights, RightTurnLights, BrakeLights, ReverseLights;

    engine::Event<CarLightType, bool> OnSetActiveLight;
    /// A hitched trailer's lamps, which do as these do.
    engine::Ref<CarLighting> AdditionalLighting;

    engine::Ref<CarController> Car() const { return _car; }
    void SetCar(engine::Ref<CarController> car);

    void SwitchMainLights();
    bool MainLightsIsOn() const { return _mainLightsIsOn; }
    bool InBrake() const { return _inBrake; }
    void SetActiveMainLights(bool value) { SetActive(CarLightType::Main, value); }
    void SetActiveBrake(bool value) { SetActive(CarLightType::Brake, value); }
    void SetActiveReverse(bool value) { SetActive(CarLightType::Reverse, value); }
    /// Asking for the present state again switches the blinkers off.
    void TurnsEnable(TurnsStates state);
    void TurnsDisable();
    TurnsStates CurrentTurnsState() const { return _turnsState; }
    /// The lamps that blink now.
    const std::vector<engine::Ref<LightObject>>& ActiveTurns() const { return _activeTurns; }
    void SwithOffAllLights();

private:
    void OnStart() override;
    void OnFrame() override;
    std::vector<engine::Ref<LightObject>>& LightsOf(CarLightType type);
    void SetActive(CarLightType type, bool value);
    engine::Routine Blink(TurnsStates state);

    engine::Ref<CarController> _car;
    engine::RoutineHandle _blinker;
    std::vector<engine::Ref<LightObject>> _activeTurns;
    TurnsStates _turnsState = TurnsStates::Off;
    float _currentCarBrake = 0;
    bool _inBrake = false;
    bool _mainLightsIsOn = false;
};

}  // namespace game
