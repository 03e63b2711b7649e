/*
 * Switches a vehicle's lamps by kind and passes each change on to a hitched trailer. OnStart sorts
 * the lamps into lists, and SetActive then drives a whole list, raises the event and repeats the
 * call on AdditionalLighting. Reverse lamps follow the car's gear event, while the brake is polled
 * every frame. The blinkers run in a routine of their own, which has to be stopped before another
 * is started.
 */
#include "game/vehicle/effects/car_lighting.h"

#include "game/vehicle/drive/car_controller.h"

namespace game {

using namespace engine;

namespace {

void SwitchAll(const std::vector<Ref<LightObject>>& lamps, bool value) {
    for (const Ref<LightObject>& lamp : lamps) {
        if (lamp) lamp->Switch(value);
    }
}

}  // namespace

void CarLighting::OnStart() {
    for (const Ref<LightObject>& lamp : Object().GetAllInChildren<LightObject>()) {
        LightsOf(lamp->CarLightType).push_back(lamp);
    }
    SetCar(Object().Get<CarController>());
    for (const auto* lamps : {&MainLights, &ReverseLights, &BrakeLights, &LeftTurnLights, &RightTurnLights}) {
        for (const Ref<LightObject>& lamp : *lamps) lamp->PrepareSoftSwitch();
    }
}

std::vector<Ref<LightObject>>& CarLighting::LightsOf(CarLightType type) {
    switch (type) {
        case CarLightType::Brake: return BrakeLights;
        case CarLightType::TurnLeft: return LeftTurnLights;
        case CarLightType::TurnRight: return RightTurnLights;
        case CarLightType::Reverse: return ReverseLights;
        case CarLightType::Main: break;
    }
    return MainLights;
}

void CarLighting::SetCar(Ref<CarController> car) {
    // The old car's gear events no longer arrive after this, so its reverse lamps are put out here
    // or they would stay lit.
    if (_car) {
        _car->OnChangeGearAction.RemoveAll(this);
        SetActiveReverse(false);
    }
    _car = car;
    if (_car) _car->OnChangeGearAction.Add(this, [this](int gear) { SetActiveReverse(gear < 0); });
}

void CarLighting::OnFrame() {
    _currentCarBrake = _car ? _car->CurrentBrake() : 0;
    const bool braking = _car && _currentCarBrake > 0;
    // Acts only when braking begins or ends, so a held brake does not raise the event each frame.
    if (std::exchange(_inBrake, braking) != braking) SetActiveBrake(braking);
}

void CarLighting::SetActive(CarLightType type, bool value) {
    SwitchAll(LightsOf(type), value);
    OnSetActiveLight.Raise(type, value);
    if (AdditionalLighting) AdditionalLighting->SetActive(type, value);
}

void CarLighting::SwitchMainLights() {
    if (MainLights.empty()) return;
    _mainLightsIsOn = !_mainLightsIsOn;
    SetActiveMainLights(_mainLightsIsOn);
}

void CarLighting::TurnsEnable(TurnsStates state) {
    // Stops the blinking but leaves _turnsState alone, so the comparison below still sees the
    // former state: Left asked for during Left ends in Off, Right during Left changes sides.
    TurnsDisable();
    const TurnsStates before = _turnsState;
    if (state == _turnsState) {
        if (state != TurnsStates::Off) {
            OnSetActiveLight.Raise(state == TurnsStates::Left ? CarLightType::TurnLeft : CarLightType::TurnRight,
                                   false);
        }
        _turnsState = TurnsStates::Off;
    } else {
        _turnsState = state;
        // Off has nothing to blink.
        if (state != TurnsStates::Off) _blinker = StartRoutine(Blink(state));
    }
    // The trailer gets the car's former state so that it takes the same branch. With the car at
    // Left and a new trailer at Off, a second Left would otherwise stop the car's blinkers and
    // start the trailer's.
    if (AdditionalLighting) {
        AdditionalLighting->_turnsState = before;  // It may have been hitched in mid-blink.
        AdditionalLighting->TurnsEnable(state);
    }
}

Routine CarLighting::Blink(TurnsStates state) {
    // Alarm takes the right lamps here and adds the left ones below. The list is kept as a member
    // so that TurnsDisable can darken lamps caught in their lit half.
    _activeTurns = state == TurnsStates::Left ? LeftTurnLights : RightTurnLights;
    if (state == TurnsStates::Alarm)
        _activeTurns.insert(_activeTurns.begin(), LeftTurnLights.begin(), LeftTurnLights.end());
    OnSetActiveLight.Raise(state == TurnsStates::Left ? CarLightType::TurnLeft : CarLightType::TurnRight, true);
    for (;;) {
        SwitchAll(_activeTurns, true);
        co_await Seconds(TurnsSwitchHalfRepeatTime);
        SwitchAll(_activeTurns, false);
        co_await Seconds(TurnsSwitchHalfRepeatTime);
    }
}

void CarLighting::TurnsDisable() {
    _blinker.Stop();
    SwitchAll(_activeTurns, false);
}

void CarLighting::SwithOffAllLights() {
    SetActiveMainLights(false);
    SetActiveBrake(false);
    SetActiveReverse(false);
    // TurnsDisable alone would keep the old state, and the next request for that side would then
    // count as a repeat.
    TurnsEnable(TurnsStates::Off);
}

}  // namespace game
