/*
 * Turns keys, axes, touch buttons and camera swipes into the controls that the car reads.
 * Initialize has to bind the car first, because OnStart wires the on-screen buttons only for what
 * is bound by then. After that OnFrame polls the input: steering, the swipe, the pedals, then the
 * car's buttons and lamps. Turn signals and the alarm end in the same handlers whether they come
 * from a key or a tap.
 */
#include "game/vehicle/player/user_input.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/event_system.h"
#include "game/vehicle/ai/positioning_ai_control.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/effects/car_lighting.h"
#include "game/vehicle/player/mobile_ui.h"

namespace game {

using namespace engine;

bool UserInput::Initialize(Ref<VehicleController> vehicle) {
    // A vehicle that is not a car is still bound and still gives true, but it gets no lighting and
    // no control from here.
    if (InitializePlayer::Initialize(vehicle) && Car()) {
        _lighting = Car()->Object().Get<CarLighting>();
        if (!Car()->Object().Get<ICarControl>().As<PositioningAIControl>()) Car()->CarControl = this;
    }
    return IsInitialized();
}

void UserInput::OnStart() {
    const Ref<MobileUI> screen = MobileUI::Instance;
    if (!screen) return;
    const auto wire = [](const Ref<ui::Button>& button, auto* owner, auto method) {
        if (button) button->OnClick.Add(owner, method);
    };
    if (_lighting) {
        wire(screen->LightsButton, this, [this] { _lighting->SwitchMainLights(); });
        wire(screen->LeftTurnButton, this, &UserInput::OnLeftTurn);
        wire(screen->RightTurnButton, this, &UserInput::OnRightTurn);
        wire(screen->AlarmButton, this, &UserInput::OnAlarm);
    }
    if (Car()) {
        wire(screen->ResetCarButton, this, &UserInput::OnPushReset);
        wire(screen->TrailerButton, this, [this] { Car()->TryConnectDisconnectTrailer(); });
    }
}

void UserInput::OnDestroy() {
    // Removed before the event is raised, so listeners no longer find this input in Inputs.
    std::erase(Inputs, this);
    OnDestroyAction.Raise();
}

void UserInput::OnFrame() {
    // Moves towards the target read in the previous frame. At a speed of 10 and a frame of 0.02 s
    // the step is 0.2, so centre to full lock takes 5 frames.
    _controls.horizontal = MoveTowards(_controls.horizontal, _targetHorizontal, HorizontalChangeSpeed * Clock::Delta());
    if (_fingerIDRotateCamera) FollowSwipe();
    // Tested afresh, not with an else: FollowSwipe may just have let its finger go, and a new one
    // can then begin in the same frame.
    if (!_fingerIDRotateCamera) BeginSwipe();
    ReadPedals();
    if (Car()) ReadCarButtons();
    if (_lighting) ReadLampButtons();
}

void UserInput::FollowSwipe() {
    const std::span<const Touch> touches = Input::Touches();
    const auto touch = std::ranges::find(touches, *_fingerIDRotateCamera, &Touch::id);
    // A known id in the Began phase is a new touch that reuses the number, so the old swipe ends.
    // _viewDelta keeps its last value, and so counts only while ManualCameraRotation() is true.
    if (touch == touches.end() || touch->phase == TouchPhase::Began) return _fingerIDRotateCamera.reset();
    _viewDelta = (touch->position - std::exchange(_prevMousePos, touch->position)) * CameraRotateSensitivity;
}

void UserInput::BeginSwipe() {
    const std::span<const Touch> touches = Input::Touches();
    const auto touch = std::ranges::find(touches, TouchPhase::Began, &Touch::phase);
    // A touch that begins over the UI does not turn the camera later either, since it is no longer
    // in the Began phase.
    if (touch == touches.end() || IsPointerOverUIObject(touch->position)) return;
    _fingerIDRotateCamera = touch->id;
    _prevMousePos = touch->position;
    _viewDelta = {};
}

bool UserInput::IsPointerOverUIObject(Vec2 position) {
    return ui::EventSystem::Current() && ui::EventSystem::IsOverScreen(position);
}

void UserInput::ReadPedals() {
    const float vertical = Input::Axis("Vertical");
    // A vertical axis of -0.4 gives acceleration 0 and brakeReverse 0.4; a held touch button sets
    // its own pedal to 1 instead.
    _controls.acceleration = MobileUI::AccelerometrButtonPressed() ? 1 : Clamp01(vertical);
    _controls.brakeReverse = MobileUI::BrakeButtonPressed() ? 1 : Clamp01(-vertical);
    // With both buttons held, left wins.
    _targetHorizontal = MobileUI::LeftButtonPressed()    ? -1
                        : MobileUI::RightButtonPressed() ? 1
                                                         : Input::Axis("Horizontal");
    _controls.pitch = Input::Axis("Pitch");
}

void UserInput::ReadCarButtons() {
    if (Input::WasButtonPressed("NextGear")) Car()->NextGear();
    if (Input::WasButtonPressed("PrevGear")) Car()->PrevGear();
    if (Input::WasButtonPressed("ConnectTrailer")) Car()->TryConnectDisconnectTrailer();
    if (Input::WasButtonPressed("ChangeView")) OnChangeViewAction.Raise();
    // The key presses the button on screen, and so keeps to its cooldown.
    if (Input::WasButtonPressed("ResetCar") && MobileUI::Instance && MobileUI::Instance->ResetCarButton) {
        MobileUI::Instance->ResetCarButton->Click();
    }
    _controls.handBrake = Input::IsButtonHeld("HandBrake") || MobileUI::HandBrakeButtonPressed();
    _controls.boost = Input::IsButtonHeld("Boost") || MobileUI::BoostButtonPressed();
}

void UserInput::ReadLampButtons() {
    if (Input::WasButtonPressed("SwitchLights")) _lighting->SwitchMainLights();
    if (Input::WasButtonPressed("LeftTurn")) OnLeftTurn();
    if (Input::WasButtonPressed("RightTurn")) OnRightTurn();
    if (Input::WasButtonPressed("AlarmTurn")) OnAlarm();
}

// Needs _lighting, which the callers here check beforehand.
void UserInput::OnLeftTurn() { _lighting->TurnsEnable(TurnsStates::Left); }

void UserInput::OnRightTurn() { _lighting->TurnsEnable(TurnsStates::Right); }

void UserInput::OnAlarm() { _lighting->TurnsEnable(TurnsStates::Alarm); }

void UserInput::OnPushReset() {
    constexpr float kCooldown = 5;
    if (MobileUI::Instance) MobileUI::Instance->DoCooldownForResetButton(kCooldown);
    Vehicle()->ResetVehicle();
}

}  // namespace game
