#include "game/vehicle/effects/car_lighting.h"

#include "game/vehicle/drive/car_controller.h"

namespace game {

using namespace engine;

void CarLighting::OnStart() {
    _lamps = Object().GetAllInChildren<LightObject>();
    SetCar(Object().Get<CarController>());
}

void CarLighting::SetCar(Ref<CarController> car) {
    if (_car) {
        _car->OnChangeGearAction.RemoveAll(this);
        SetActiveReverse(false);
    }
    _car = car;
    if (_car) _car->OnChangeGearAction.Add(this, [this](int gear) { SetActiveReverse(gear < 0); });
}

void CarLighting::OnFrame() {
    const bool braking = _car && _car->CurrentBrake() > 0;
    if (std::exchange(_inBrake, braking) != braking) SetActiveBrake(braking);
}

void CarLighting::SwitchLamps(CarLightType type, bool value) {
    for (const Ref<LightObject>& lamp : _lamps) {
        if (lamp && lamp->CarLightType == type) lamp->Switch(value);
    }
}

void CarLighting::SetActive(CarLightType type, bool value) {
    SwitchLamps(type, value);
    OnSetActiveLight.Raise(type, value);
    if (AdditionalLighting) AdditionalLighting->SetActive(type, value);
}

void CarLighting::SwitchMainLights() {
    if (std::ranges::none_of(_lamps, [](const auto& lamp) { return lamp->CarLightType == CarLightType::Main; })) return;
    _mainLightsIsOn = !_mainLightsIsOn;
    SetActiveMainLights(_mainLightsIsOn);
}

void CarLighting::TurnsEnable(TurnsStates state) {
    TurnsDisable();
    const TurnsStates before = std::exchange(_turnsState, state == _turnsState ? TurnsStates::Off : state);
    const bool blinks = _turnsState != TurnsStates::Off;
    if (const TurnsStates concerned = blinks ? _turnsState : before; concerned != TurnsStates::Off) {
        OnSetActiveLight.Raise(concerned == TurnsStates::Left ? CarLightType::TurnLeft : CarLightType::TurnRight,
                               blinks);
    }
    if (blinks) _blinker = StartRoutine(Blink(_turnsState));
    if (AdditionalLighting) {
        AdditionalLighting->_turnsState = before;  // It may have been hitched in mid-blink.
        AdditionalLighting->TurnsEnable(state);
    }
}

Routine CarLighting::Blink(TurnsStates state) {
    for (bool on = true;; on = !on) {
        if (state != TurnsStates::Right) SwitchLamps(CarLightType::TurnLeft, on);
        if (state != TurnsStates::Left) SwitchLamps(CarLightType::TurnRight, on);
        co_await Seconds(TurnsSwitchHalfRepeatTime);
    }
}

void CarLighting::TurnsDisable() {
    _blinker.Stop();
    SwitchLamps(CarLightType::TurnLeft, false);
    SwitchLamps(CarLightType::TurnRight, false);
}

void CarLighting::SwithOffAllLights() {
    SetActiveMainLights(false);
    SetActiveBrake(false);
    SetActiveReverse(false);
    TurnsEnable(TurnsStates::Off);
}

}  // namespace game
