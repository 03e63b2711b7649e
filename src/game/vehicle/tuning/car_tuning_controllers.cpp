/*
 * Carries tuning values between the car, a panel's sliders and the save slots. The base class
 * holds the flow, and the derived panels supply the steps that depend on which values they tune. A
 * spawned player's car fills the sliders from the default slot or, if that is empty, from the car
 * itself. The car changes only when the sliders are applied or a filled slot is loaded. `_car`
 * must be set before `ShowCar` or `ApplySliders` runs, since both go through it unchecked.
 */
#include "game/vehicle/tuning/car_tuning_controllers.h"

#include "game/battle/roster/car_manager.h"
#include "game/framework/core/pause_manager.h"
#include "game/framework/views/canvas_constructor.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {

using namespace engine;

namespace {

// Both are z values of local positions and are compared with the local z of `COM`, so all three
// have to be measured in the same frame.
struct Axles {
    float rear;
    float front;
};

/// Where they are along the car; nothing when it lacks one of them, or a centre of mass to move between them.
std::optional<Axles> AxlesOf(Ref<CarController> car) {
    // With an empty result `GetComPosition` reports 0 and `MoveComToPosition` leaves the car as it
    // is.
    if (!car || !car->COM) return {};
    const Ref<Wheel> rear = car->FirstWheel(true), front = car->FirstWheel(false);
    if (!rear || !front) return {};
    return Axles{rear->LocalPositionOnAwake().z, front->LocalPositionOnAwake().z};
}

}  // namespace

// Each row raises its events with its own slot, so one pair of handlers serves every row.
void CarTuningControllerBase::OnEnable() {
    Listen(CarManager::OnPlayerSpawn, &CarTuningControllerBase::Initialize);
    Listen(applyButton->OnClick, &CarTuningControllerBase::AppleChanges);
    Listen(openPanelButton->OnClick, &CarTuningControllerBase::OpenTunigPanel);
    for (const Ref<CarParamsSaveSlot>& row : saveSlotButtons) {
        Listen(row->OnLoadClick, &CarTuningControllerBase::LoadSlotClick);
        Listen(row->OnSaveClick, &CarTuningControllerBase::SaveSlotClick);
    }
}

void CarTuningControllerBase::OnStart() {
    // The car may have spawned before this panel began to listen; the spawn event alone would then
    // miss it.
    if (const Ref<CarController> car = CarManager::Player()) Initialize(*car);
}

void CarTuningControllerBase::Show(bool shown) {
    // A panel that is already closed must not resume a game that something else has paused.
    if (panel->IsActive() == shown) return;
    panel->SetActive(shown);
    PauseManager::SetPause(shown);
}

void CarTuningControllerBase::Initialize(CarController& car) {
    // Stored first, because `ShowCar` reads the values through `_car`.
    _car = car;
    IsEmpty(SaveSlot::Default) ? ShowCar() : ShowSlot(SaveSlot::Default);
    // Load buttons follow the slots: a row whose slot is empty cannot be loaded from.
    for (const Ref<CarParamsSaveSlot>& row : saveSlotButtons) row->CheckSlotEmpty(IsEmpty(row->saveSlot));
}

// The panel closes even when there is no car, so the game is not left paused. The sliders go to
// the car first and then to the default slot. The closing `Initialize` reads that slot back and
// refreshes the rows, so the default row now counts as saved.
void CarTuningControllerBase::AppleChanges() {
    CloseTuningPanel();
    if (!_car) return;
    ApplySliders();
    SaveSlotClick(SaveSlot::Default);
    Initialize(*_car);
}

// An empty slot has to be turned away here, because `ShowSlot` unwraps the stored value with
// `value()`, which throws when there is none. Unlike a spawn, a load changes the car at once. It
// does not write the default slot, so the next `Initialize` goes back to what that slot holds.
void CarTuningControllerBase::LoadSlotClick(SaveSlot slot) {
    if (IsEmpty(slot)) return;
    ShowSlot(slot);
    if (_car) ApplySliders();
}

// The counterpart of `GetDamageParameters`. A new parameter has to be added to both, or it will be
// lost on its way through the sliders.
void CarDamageTuningController::SetSliderValues(const DamageParameters& parameters) {
    damageFactorSlider->SetValue(parameters.DamageFactor);
    maxCollisionMagnitudeSlider->SetValue(parameters.MaxCollisionMagnitude);
    maxImpulseMagnitudeSlider->SetValue(parameters.MaxImpulseMagnitude);
    // The count travels through the slider as a float and is cut back to an integer on reading, so
    // 3.7 on the slider becomes 3.
    maxContactPointsSlider->SetValue(static_cast<float>(parameters.MaxContactPoints));
    maxDeformationRadiusSlider->SetValue(parameters.MaxDeformationRadius);
    deformationStrengthSlider->SetValue(parameters.deformationStrength);
    deformationDamageMultiplierSlider->SetValue(parameters.deformationDamageMultiplyer);
    noizeSizeSlider->SetValue(parameters.NoiseSize);
}

DamageParameters CarDamageTuningController::GetDamageParameters() const {
    return {.DamageFactor = damageFactorSlider->GetValue(),
            .MaxCollisionMagnitude = maxCollisionMagnitudeSlider->GetValue(),
            .MaxImpulseMagnitude = maxImpulseMagnitudeSlider->GetValue(),
            .MaxContactPoints = static_cast<int>(maxContactPointsSlider->GetValue()),
            .MaxDeformationRadius = maxDeformationRadiusSlider->GetValue(),
            .deformationStrength = deformationStrengthSlider->GetValue(),
            .deformationDamageMultiplyer = deformationDamageMultiplierSlider->GetValue(),
            .NoiseSize = noizeSizeSlider->GetValue()};
}

// Saves what the sliders show, which may not have been applied to the car yet.
void CarDamageTuningController::SaveSlotClick(SaveSlot slot) {
    CarParametersSaver::SaveDamageParameters(GetDamageParameters(), slot);
}

void CarDamageTuningController::ShowCar() { SetSliderValues(_car->DamageController()->GetDamageParameters()); }

void CarDamageTuningController::ApplySliders() { _car->DamageController()->SetDamageParameters(GetDamageParameters()); }

void CarDriftTuningController::SetSliderValues(const DriftModeParameters& parameters) {
    maxSteerAngleSlider->SetValue(parameters.MaxSteerAngle);
    maxVelocityAngeForHelpSlider->SetValue(parameters.MaxVelocityAngleForHelp);
    minSpeedForHelpSlider->SetValue(parameters.MinSpeedForHelp);
    helpDriftIntensitySlider->SetValue(parameters.HelpDriftIntensity);
    maxSpeedForMaxAngularHelpSlider->SetValue(parameters.MaxSpeedForMaxAngularHelp);
    driftLimitAngleSlider->SetValue(parameters.DriftLimitAngle);
    absSlider->SetValue(parameters.ABS);
    tcsSlider->SetValue(parameters.TCS);
    comPositionSlider->SetValue(parameters.ComPosition);
}

DriftModeParameters CarDriftTuningController::GetDriftParametersFromSliders() const {
    return {.MaxSteerAngle = maxSteerAngleSlider->GetValue(),
            .MaxVelocityAngleForHelp = maxVelocityAngeForHelpSlider->GetValue(),
            .MinSpeedForHelp = minSpeedForHelpSlider->GetValue(),
            .HelpDriftIntensity = helpDriftIntensitySlider->GetValue(),
            .MaxSpeedForMaxAngularHelp = maxSpeedForMaxAngularHelpSlider->GetValue(),
            .DriftLimitAngle = driftLimitAngleSlider->GetValue(),
            .ABS = absSlider->GetValue(),
            .TCS = tcsSlider->GetValue(),
            .ComPosition = comPositionSlider->GetValue()};
}

// The steering values come from `controller`, but the centre of mass is read through `_car`, so
// the two must be the same car, as they are in `ShowCar`.
DriftModeParameters CarDriftTuningController::GetCarDriftParameters(const CarController& controller) const {
    const SteerConfig& steer = controller.Steer;
    return {.MaxSteerAngle = steer.MaxSteerAngle,
            .MaxVelocityAngleForHelp = steer.MaxVelocityAngleForHelp,
            .MinSpeedForHelp = steer.MinSpeedForHelp,
            .HelpDriftIntensity = steer.HelpDriftIntensity,
            .MaxSpeedForMaxAngularHelp = steer.MaxSpeedForMaxAngularHelp,
            .DriftLimitAngle = steer.DriftLimitAngle,
            .ABS = steer.ABS,
            .TCS = steer.TCS,
            .ComPosition = GetComPosition()};
}

// Fields are copied one by one, so whatever else `Steer` holds keeps its value. `InitCar` comes
// last, when the steering and the centre of mass are both in place.
void CarDriftTuningController::SetCarSteerConfig(const DriftModeParameters& parameters) {
    SteerConfig& steer = _car->Steer;
    steer.MaxSteerAngle = parameters.MaxSteerAngle;
    steer.MaxVelocityAngleForHelp = parameters.MaxVelocityAngleForHelp;
    steer.MinSpeedForHelp = parameters.MinSpeedForHelp;
    steer.HelpDriftIntensity = parameters.HelpDriftIntensity;
    steer.MaxSpeedForMaxAngularHelp = parameters.MaxSpeedForMaxAngularHelp;
    steer.DriftLimitAngle = parameters.DriftLimitAngle;
    steer.ABS = parameters.ABS;
    steer.TCS = parameters.TCS;
    MoveComToPosition(parameters.ComPosition);
    _car->InitCar();
}

// With the rear axle at -1.5 and the front one at 1.5, a centre at 0 gives 0.5. A car without
// usable axles gives 0, the same as a centre right over the rear axle.
float CarDriftTuningController::GetComPosition() const {
    const std::optional<Axles> axles = AxlesOf(_car);
    return axles ? InverseLerp(axles->rear, axles->front, _car->COM->LocalPosition().z) : 0;
}

// With axles at -1.4 and 1.6, a position of 0.25 puts the centre at -0.65. The clamp keeps it
// between the axles, and its x and y do not change.
void CarDriftTuningController::MoveComToPosition(float normalisedPosition) {
    const std::optional<Axles> axles = AxlesOf(_car);
    if (!axles) return;
    Vec3 centre = _car->COM->LocalPosition();
    centre.z = Lerp(axles->rear, axles->front, Clamp01(normalisedPosition));
    // `COM` and the body get the same point: `GetComPosition` reads the first, the simulation uses
    // the second. Setting only one would make the slider disagree with the handling.
    _car->COM->SetLocalPosition(centre);
    _car->RB()->SetCenterOfMass(centre);
}

void CarDriftTuningController::SaveSlotClick(SaveSlot slot) {
    CarParametersSaver::SaveDriftModeParameters(GetDriftParametersFromSliders(), slot);
}

// The flags are read once, at start, so a toggle changed later shows only in activators that start
// afterwards. Either button may be absent.
void TuningPanelOpenButtonActivator::OnStart() {
    if (openDamageTuningButton) openDamageTuningButton->SetActive(isDamageTuningActive);
    if (openDriftTuningButton) openDriftTuningButton->SetActive(isDriftTuningActive);
}

// The flags are static, so the toggles need no activator to exist and a choice carries over into
// the next level.
void TuningPanelOpenButtonActivator::AddGUILineToHiddenMenu(ui::Box& parent) {
    ui::Box& row = CanvasConstructor::AddHorizontal(parent);
    CanvasConstructor::AddToggle(row, "Activate Damage Tuning In Scenes", false,
                                 [](auto&, bool on) { isDamageTuningActive = on; });
    CanvasConstructor::AddToggle(row, "Activate Drift Tuning In Scenes", false,
                                 [](auto&, bool on) { isDriftTuningActive = on; });
}

}  // namespace game
