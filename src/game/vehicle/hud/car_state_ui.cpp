/*
 * Binds the dashboard to a vehicle, then reads speed, gear, revs and turbo from it every frame.
 * Health colours are instead refreshed by events from the parts and from heals. `Initialize` must
 * succeed before `OnFrame` shows anything, and a vehicle that is not a car gets only its speed and
 * wheels.
 */
#include "game/vehicle/hud/car_state_ui.h"

#include "engine/core/clock.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/battle/game_controller.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/data/balance.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/wheels/wheel.h"

namespace game {

using namespace engine;

void CarStateUI::OnCreate() {
    const bool miles = B::GameSettings().EnumMeasurementSystem == MeasurementSystem::Mile;
    MeasurementUnits->SetText(miles ? "mp/h" : "km/h");  // The same in every language.
    CarHealth::OnTakeHeal.Add(this, &CarStateUI::TintParts);
}

// Repeating the call for the same vehicle returns early, so that wheel icons and subscriptions are
// not added twice.
bool CarStateUI::Initialize(Ref<VehicleController> vehicle) {
    if (IsInitialized() && vehicle == Vehicle()) return true;
    if (!InitializePlayer::Initialize(vehicle)) return false;
    TurboStateGO->SetActive(Car() && Car()->Engine.EnableTurbo);
    AddWheelIcons();
    const Ref<DamageableObject> engine = Car() ? Car()->EngineDamageableObject : nullptr;
    EngineImage->Object().SetActive(static_cast<bool>(engine));
    if (engine) Watch(*engine, *EngineImage);
    TintParts();
    return true;
}

// Lays the wheels out to scale, the furthest at `MaxLocalDistanceBetweenWheels`. If that wheel is
// 2 from the origin and the limit is 20, a wheel at x 1.2, z 1.6 lands at (12, 16): the vehicle's
// forward points up the screen.
void CarStateUI::AddWheelIcons() {
    const std::vector<Ref<Wheel>>& wheels = Vehicle()->Wheels;
    float furthest = 0;
    for (const Ref<Wheel>& wheel : wheels) furthest = std::max(furthest, Length(wheel->LocalPositionOnAwake()));
    for (size_t i = 0; i < wheels.size(); ++i) {
        SceneObject& icon = WheelImageRef.Instantiate(EngineImage->Object().Parent());
        icon.SetName(fmt::format("{}_{}", WheelImageRef.Name(), i));
        const Vec3 place = wheels[i]->LocalPositionOnAwake() * MaxLocalDistanceBetweenWheels / furthest;
        ui::Box::Of(icon).SetAnchoredPosition({place.x, place.z});
        Watch(*wheels[i], *icon.Get<ui::Image>());
    }
}

void CarStateUI::Watch(DamageableObject& part, ui::Image& image) {
    _icons.push_back({part, image});
    part.OnChangeHealthAction.Add(this, &CarStateUI::TintParts);
}

// Serves both a part's change of health and a heal, and recolours every icon whichever part
// changed. Parts that no longer exist keep their last colour.
void CarStateUI::TintParts() {
    for (const auto& [part, image] : _icons) {
        if (part) OnChangeHealthPart(*part, *image);
    }
}

// Full and zero health have colours of their own, outside the blend: 0.99 is almost
// `HightHPPartColor`, and only 1 gives `FullHPPartColor`.
void CarStateUI::OnChangeHealthPart(const DamageableObject& part, ui::Image& image) const {
    const float health = part.HealthPercent();
    image.color = health >= 1   ? FullHPPartColor
                  : health <= 0 ? DeadPartColor
                                : Lerp(LowHPPartColor, HightHPPartColor, health);
}

void CarStateUI::OnFrame() {
    if (!Vehicle()) return;
    ShowSpeed();
    if (!Car()) return;
    ShowGear();
    ShowRevs();
    if (Car()->Engine.EnableTurbo) {
        TurboArrowTransform->SetLocalRotation(
            AngleAxis(Lerp(ZeroTurboAngle, MaxTurboAngle, Car()->CurrentTurbo()), kForward));
    }
}

// Holds each reading for `UpdateSpeedTime` so that the digits can be read. At zero the text is
// renewed every frame.
void CarStateUI::ShowSpeed() {
    if (_updateSpeedTimer > 0) {
        _updateSpeedTimer -= Clock::Delta();
    } else {
        CurrentSpeedText->SetText(std::to_string(RoundToInt(Vehicle()->SpeedInHour())));
        _updateSpeedTimer = UpdateSpeedTime;
    }
}

void CarStateUI::ShowGear() {
    // A gear change in progress counts as 0 and so shows neutral.
    const int gear = Car()->InChangeGear() ? 0 : Car()->CurrentGear();
    // `_shownGear` starts empty, so the first gear is written even if it is 0; after that the text
    // is set only on a change.
    if (std::exchange(_shownGear, gear) == gear) return;
    constexpr const char *RearGear = "R", *NeutralGear = "N";
    CurrentGearText->SetText(gear < 0 ? RearGear : gear == 0 ? NeutralGear : std::to_string(gear));
}

void CarStateUI::ShowRevs() {
    const float rpm = Car()->EngineRPM();
    const float revs = InverseLerp(0, Car()->MaxRPM(), rpm);
    ArrowRotateTransform->SetLocalRotation(AngleAxis(Lerp(ZeroRpmArrowAngle, MaxRpmArrowAnle, revs), kForward));
    if (FillTachometrImage) FillTachometrImage->fillAmount = Lerp(ZeroRpmFill, MaxRpmFill, revs);

    using enum RpmState;
    const float untilCut = Car()->Engine.CutOffRPM - rpm;
    // With a cut-off at 7000, revs above 6700 are high, those above 5500 up to 6700 medium, and
    // the rest low.
    const RpmState state = untilCut < 300 ? High : untilCut < 1500 ? Medium : Low;
    // Without this return the blend would start anew every frame and never get far from its first
    // colour.
    if (std::exchange(_currentRpmState, state) == state) return;
    _blend.Stop();
    _blend = StartRoutine(BlendRevColor(state == High ? HighRpmColor : state == Medium ? MediumRpmColor : LowRpmColor));
}

// Starts from the colour now on screen, so a blend that interrupts another does not jump. The
// speed is in blends per second: at 10 it takes about a tenth of a second.
Routine CarStateUI::BlendRevColor(Color target) {
    const Color start = CurrentGearText->color;
    for (float t = 0; t < 1;) {
        t += Clock::Delta() * ChangeColorSpeed;
        CurrentGearText->color = GearCircleImage->color = ArrowImage->color = Lerp(start, target, t);
        co_await NextFrame();
    }
}

void Nitro::OnFrame() {
    // The player's car is looked up until there is one and then kept, so a car set by the template
    // takes precedence.
    if (!Car && GameController::Instance) Car = GameController::Instance->PlayerCarController;
    if (!Car || !Car->Engine.EnableBoost || !CarHealth::IsDecidedHere(Car)) return;
    fill->fillAmount = InverseLerp(0, Car->Engine.BoostAmount, Car->BoostAmount());
}

}  // namespace game
