#include "game/vehicle/effects/car_sfx.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/vehicle/camera/camera_controller.h"
#include "game/vehicle/drive/car_controller.h"

namespace game {
namespace {

using namespace engine;

// The values of the engine's parameter "AdditionalSounds".
constexpr int kNothing = 0, kStart = 1, kStop = 2, kFirstBackfire = 3, kLastBackfire = 5;

RandomStream dice;

}  // namespace

void CarSFX::OnEnable() { Listen(CameraController::OnSetFirstCameraPosition, &CarSFX::SetView); }

void CarSFX::OnStart() {
    VehicleSFX::OnStart();
    _car = _vehicle.As<CarController>();
    if (!_car) {
        Log::Error("[{}] CarSFX without CarController in parent", Object().Name());
        return SetEnabled(false);
    }
    _car->OnStartEngineAction.Add(this, [this] { PlayAdditional(kStart); });
    _car->OnStopEngineAction.Add(this, [this] { PlayAdditional(kStop); });
    _car->BackFireAction.Add(this, [this] { PlayAdditional(dice.Int(kFirstBackfire, kLastBackfire + 1)); });
    if (CameraController::Instance) SetView(CameraController::Instance->ActivePreset().IsFirstPerson);
}

void CarSFX::SetView(bool firstPerson) {
    _firstPerson = firstPerson;
    EngineEmitter->Object().SetActive(!firstPerson);
    EngineEmitterInterior->Object().SetActive(firstPerson);
    SetTyreVolume(firstPerson ? 0.3f : 1);

    _engine = firstPerson ? EngineEmitterInterior : EngineEmitter;
    const auto id = [&](std::string_view name) { return _engine->FindParameter(name); };
    _ids = {id("RPM"), id("Load"), id("Turbo"), id("TurboBlowOff"), id("AdditionalSounds"), id("Boost")};
}

void CarSFX::PlayAdditional(int sound) {
    if (!_engine) return;
    _engine->SetParameter(_ids.additionalSounds, static_cast<float>(sound));
    _engine->SetParameter(_ids.additionalSounds, kNothing);
}

void CarSFX::OnFrame() {
    VehicleSFX::OnFrame();
    if (!_engine) return;
    _engine->SetParameter(_ids.rpm, _car->EngineRPM());
    _engine->SetParameter(_ids.load, _car->EngineLoad());
    _engine->SetParameter(_ids.boost, _car->InBoost() ? 1 : 0);
    if (_car->Engine.EnableTurbo) UpdateTurbo();
    if (SpeedWindEmitter) UpdateWind();
}

void CarSFX::UpdateTurbo() {
    const float pressure = _car->CurrentTurbo();
    _engine->SetParameter(_ids.turbo, pressure);
    const bool throttleShut = _car->CurrentAcceleration() < 0.2f || _car->InChangeGear();
    if (pressure > 0.2f && throttleShut && _blowOff.Take(MinTimeBetweenBlowOffSounds, Clock::UnscaledTime())) {
        _engine->SetParameter(_ids.turboBlowOff, 0);
        _engine->SetParameter(_ids.turboBlowOff, pressure);
    }
}

void CarSFX::UpdateWind() {
    SoundEmitter& wind = *SpeedWindEmitter;
    if (_firstPerson || !_car->IsPlayerVehicle) return wind.Stop();
    if (!wind.IsPlaying()) wind.Play();
    wind.SetParameter(wind.FindParameter("Speed"), _car->CurrentSpeed());
}

}  // namespace game
