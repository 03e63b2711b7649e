/*
 * Shows a car's settings as bars and moves the garage camera to the part being upgraded. When a
 * car is selected or upgraded, the controller turns its settings into ratings and raises
 * OnSetSettings, and the holder passes each rating to the bars of that type. A bar gets its
 * present value first and the preview of the next level second, and that order matters. Choosing a
 * category swings the bonnet and sends the camera round the car.
 */
#include "game/garage/upgrades/car_settings_ui.h"

#include <algorithm>

#include "game/garage/upgrades/car_pump_up.h"
#include "game/garage/upgrades/car_upgrades.h"
#include "game/vehicle/damage/detachable_object.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {

using namespace engine;

namespace {

constexpr float kMoveSeconds = 1;

/// It does not clamp.
float ConvertFromRange1InputToRange2Output(float inputMin, float inputMax, float outputMin, float outputMax,
                                           float value) {
    // With an input range of 7.5 to 9.5 and an output of 0 to 1, 8.5 gives 1 * 0.5 = 0.5, and 10.5
    // gives 1.5. The two input ends must differ, as their difference is the divisor.
    return (value - inputMin) * std::abs((outputMax - outputMin) / (inputMax - inputMin)) + outputMin;
}

// Stands for all the wheels, though only the sideways friction of the back ones is read: the mean
// of its four numbers, scaled by the grip of the wheel upgrade.
float AverageWheelCharacteristics(const CarSettings& settings) {
    const WheelColliderConfig& tyre = settings.backWheelsSidewaysFriction;
    return (tyre.asymptoteSlip + tyre.asymptoteValue + tyre.extremumSlip + tyre.extremumValue) / 4 *
           Wheel::GripOfUpgrade(settings._wheelPumpUp);
}

// The speed of the wheels in the last gear with the engine at its cut-off: 6600 / (0.5 * 3) =
// 4400. There must be at least one gear.
float TopWheelRpm(const CarSettings& settings) {
    return settings.Engine.CutOffRPM / (settings.Gearbox.GearsRatio.back() * settings.Gearbox.MainRatio);
}

void SwingBonnet(const CarDetailHolder& details, bool open) {
    SceneObject& bonnet = details.Hood->Object();
    // Ends a swing still under way, so that opening and closing do not pull at the bonnet
    // together.
    Tween::KillAllOf(bonnet);
    Tween::MoveLocal(bonnet, open ? details.OpenPos : details.ClosePos(), kMoveSeconds);
    Tween::RotateLocal(bonnet, Euler(open ? details.OpenRotation : details.CloseRotation()), kMoveSeconds);
}

}  // namespace

void CarSettingsUI::SetValue(float value, bool nextValue) {
    // A present value fills both images and a preview only the second, so a present value sent
    // after the preview would wipe it out. Ratings may leave the range from 0 to 1, and are
    // clamped only here.
    if (!nextValue) _sliderImage->fillAmount = Clamp01(value);
    if (_sliderNextValueImage) _sliderNextValueImage->fillAmount = Clamp01(value);
}

void CarSetiingsUIHolder::OnEnable() {
    Listen(CarSettingsUIController::OnSetSettings, [this](CarCharacteristicType type, float value, bool nextValue) {
        for (const Ref<CarSettingsUI>& bar : _carSettingsUIs) {
            if (bar->_carCharacteristic == type) bar->SetValue(value, nextValue);
        }
    });
}

void CarSettingsUIController::UpdatePumpUpPanel() {
    for (const Ref<CarPumpButton>& button : _carPumpButtons) button->UpdateButton();
}

// Gives the share of a full bar, unclamped. A durability of 0.5 or a BoostAmount of 30 fills it,
// and a transmission value below 7.5 comes out negative.
float CarSettingsUIController::Rating(CarCharacteristicType type, const CarSettings& settings) const {
    using enum CarCharacteristicType;
    const auto share = [](float value, float empty, float full) {
        return ConvertFromRange1InputToRange2Output(empty, full, 0, 1, value);
    };
    switch (type) {
        case Engine:
            return settings.Engine.MaxMotorTorque / referenceSettingsSO->referenceSettings.Engine.MaxMotorTorque;
        case Control: return share(AverageWheelCharacteristics(settings), 0, 2.1f);
        case Durability: return settings.durability * 2;
        case Nitro: return share(settings.Engine.BoostAmount, 0, 30);
        case Transmission: return share(settings.Engine.RPMEngineToRPMWheelsFast, 7.5f, 9.5f);
        case MaxSpeed: return share(TopWheelRpm(settings), 0, 4400);
        default: return 0;
    }
}

void CarSettingsUIController::OnEnable() {
    Listen(CarSelection::OnCarSelected, &CarSettingsUIController::CarSelection_OnCarSelected);
    Listen(CarPumpUp::OnCarPumpUp, &CarSettingsUIController::CarPumpUp_OnCarPumpUp);
    Listen(PumpUpCategoryButton::OnClick, &CarSettingsUIController::PumpUpCategoryButton_OnClick);
}

void CarSettingsUIController::CarSelection_OnCarSelected() {
    if (!_apllyCarSettings) return;
    UpdatePumpUpPanel();
    const CarSettings settings = CarControllerExtention::GetCarSettingsFrom(*carSelection->ShownCar());
    for (const Ref<CarSettingsUI>& bar : _carSettingsUI) {
        OnSetSettings.Raise(bar->_carCharacteristic, Rating(bar->_carCharacteristic, settings), false);
        SetNextValue(bar->_carCharacteristic);
    }
}

void CarSettingsUIController::CarPumpUp_OnCarPumpUp(const CarSO& /*car*/, CarCharacteristicType /*type*/,
                                                    int /*levelBefore*/) {
    // The refresh previews the next level of every bar, the one just bought included.
    CarSelection_OnCarSelected();
}

void CarSettingsUIController::SetNextValue(CarCharacteristicType type) {
    // At the top level no preview is raised, so the second image stays level with the present
    // value.
    if (CarPumpUp::GetCurrentLevel(type) == PumpUpProgress::kMaxLevel) return;
    CarSettings next = CarControllerExtention::GetCarSettingsFrom(*carSelection->ShownCar());
    // The step is added to a local copy of the settings, and the car keeps its own.
    CarUpgrades::AddStep(next, type);
    OnSetSettings.Raise(type, Rating(type, next), true);
}

void CarSettingsUIController::PumpUpCategoryButton_OnClick(CarCharacteristicType type) {
    const Ref<CarController> car = carSelection->ShownCar();
    if (!car) return;
    const Ref<CarDetailHolder> details = car->Object().Get<CarDetailHolder>();
    const bool hasBonnet = details && details->Hood;
    const bool showsEngine = type == CarCharacteristicType::Engine;
    if (hasBonnet) SwingBonnet(*details, showsEngine);
    // For the engine of a car without a bonnet the camera stays where it is. The other categories
    // move it either way, and close the bonnet if there is one.
    if (hasBonnet || !showsEngine) MoveCamera(type, showsEngine ? details : nullptr);
}

void CarSettingsUIController::MoveCamera(CarCharacteristicType type, Ref<CarDetailHolder> bonnet) {
    const auto pose = std::ranges::find(_cameraTransformContainers, type, &CameraTransformContainer::_characteristic);
    if (pose == _cameraTransformContainers.end()) return;
    const Vec3 from = _cameraRoot->Position();
    const Vec3 to =
        bonnet ? bonnet->Object().PointToWorld(bonnet->ClosePos()) + 3.f * bonnet->CameraOffset : pose->_position;
    const Vec3 fromAngles = _cameraRoot->EulerAngles();

    // Round the car, since the straight way may lead through it.
    const Vec3 pivot = carSelection->Object().Position();
    // The angle on the ground from the camera's present place to its goal, seen from the pivot.
    // Heights are left out so that they do not affect it.
    const float turn = SignedAngle(WithY(from - pivot, 0), WithY(to - pivot, 0), kUp);
    // The goal turned back by that angle. The tween blends toward it while turning forward again,
    // so the two cancel at t = 1 and the camera ends exactly at the goal.
    const Vec3 unturned = AngleAxis(-turn, kUp) * (to - pivot);
    // The view turns the same way as the orbit, plus the short remainder. From yaw 0 with a turn
    // of 150 to a goal of 200, that is 150 + 50 = 200, where the shortest way would be -160,
    // against the orbit.
    const float yaw = turn + DeltaAngle(fromAngles.y + turn, pose->_rotation.y);
    Tween::KillAllOf(*_cameraRoot);
    Tween::Value(_cameraRoot, 0.f, 1.f, kMoveSeconds, [=, this, pitch = pose->_rotation.x](float t) {
        _cameraRoot->SetPose(
            pivot + AngleAxis(turn * t, kUp) * Lerp(from - pivot, unturned, t),
            Euler(LerpAngle(fromAngles.x, pitch + carSelection->CameraTilt(), t), fromAngles.y + yaw * t, 0));
    }).SetEase(Ease::InOutSine);
}

}  // namespace game
