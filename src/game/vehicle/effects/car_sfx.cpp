/*
 * Plays the engine, turbo, boost and wind sounds of a car on top of what the base class does for
 * tyres and impacts. OnStart picks the engine emitter for the present view, looks up its
 * parameters and then adds the update methods to UpdateAction, which the base raises every frame.
 * A camera change swaps the emitters and looks the parameters up again. The handlers read
 * EngineEmitterCurrent when they run, so they follow the swap without being added anew.
 */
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

constexpr float kCockpitTyreVolume = 0.3f;

RandomStream dice;

bool CameraIsInCockpit() {
    return CameraController::Instance && CameraController::Instance->ActivePreset().IsFirstPerson;
}

}  // namespace

void CarSFX::OnEnable() { Listen(CameraController::OnSetFirstCameraPosition, &CarSFX::OnSetFirstCameraPosition); }

void CarSFX::OnStart() {
    VehicleSFX::OnStart();
    // The base class has already logged the missing vehicle and disabled the component.
    if (!Vehicle) return;
    Car = Vehicle.As<CarController>();
    if (!Car) {
        Log::Error("[{}] CarSFX without CarController in parent", Object().Name());
        return SetEnabled(false);
    }
    // Without a camera neither engine emitter is switched on and no update is added, so the engine
    // and the wind stay silent.
    if (!CameraController::Instance) return;

    _firstPerson = IsHeardFromCockpit(CameraIsInCockpit());
    EngineEmitter->Object().SetActive(!_firstPerson);
    EngineEmitterInterior->Object().SetActive(_firstPerson);
    EngineEmitterCurrent = _firstPerson ? EngineEmitterInterior : EngineEmitter;
    PrepareEngine();
    WireEngine();
}

bool CarSFX::IsHeardFromCockpit(bool firstPersonView) const { return firstPersonView && Car && Car->IsPlayerVehicle; }

// Works on the current emitter, so it must run after each change of EngineEmitterCurrent. It
// leaves the engine at its lowest revs and full load until an update writes the real values.
void CarSFX::PrepareEngine() {
    SoundEmitter& engine = *EngineEmitterCurrent;
    RPMID = engine.FindParameter("RPM");
    LoadID = engine.FindParameter("Load");
    TurboID = engine.FindParameter("Turbo");
    TurboBlowOffID = engine.FindParameter("TurboBlowOff");
    AdditionalSoundsID = engine.FindParameter("AdditionalSounds");
    Boost = engine.FindParameter("Boost");
    engine.SetParameter(RPMID, Car->MinRPM());
    engine.SetParameter(LoadID, 1);
}

// Must run only once per car, as a second call would add every handler again. Turbo and boost are
// updated only if the car has them and the emitter knows their parameter.
void CarSFX::WireEngine() {
    if (AdditionalSoundsID != 0) {
        Car->BackFireAction.Add(this, [this] { SetAdditionalSounds(dice.Int(kFirstBackfire, kLastBackfire + 1)); });
        Car->OnStartEngineAction.Add(this, [this] { SetAdditionalSounds(kStart); });
        Car->OnStopEngineAction.Add(this, [this] { SetAdditionalSounds(kStop); });
    }
    UpdateAction.Add(this, &CarSFX::UpdateEngine);
    if (Car->Engine.EnableTurbo && TurboID != 0) UpdateAction.Add(this, &CarSFX::UpdateTurbo);
    if (Car->Engine.EnableBoost && Boost != 0) UpdateAction.Add(this, &CarSFX::UpdateBoost);
    if (SpeedWindEmitter && SpeedWindEmitter->IsActiveAndEnabled()) {
        SpeedWindEmitter->Play();
        // This SpeedID belongs to the wind and is separate from the one that the base class uses
        // for tyres and scrapes.
        SpeedID = SpeedWindEmitter->FindParameter("Speed");
        UpdateAction.Add(this, &CarSFX::UpdateWind);
    }
}

void CarSFX::OnSetFirstCameraPosition(bool firstPerson) {
    // The camera may change before OnStart has found the car and chosen an emitter, since
    // listening begins in OnEnable.
    if (!Car || !EngineEmitterCurrent) return;
    SetView(IsHeardFromCockpit(firstPerson));
    PrepareEngine();
    // PrepareEngine has just reset the revs and load, so the live values are written now and not a
    // frame later.
    UpdateBoost();
    UpdateEngine();
    UpdateTurbo();
    UpdateWind();
}

void CarSFX::SetView(bool firstPerson) {
    _firstPerson = firstPerson;
    // The emitter being left is stopped while its object is still active, and only then are the
    // two objects switched over.
    SoundEmitter& leaving = firstPerson ? *EngineEmitter : *EngineEmitterInterior;
    leaving.Stop();
    EngineEmitter->Object().SetActive(!firstPerson);
    EngineEmitterInterior->Object().SetActive(firstPerson);
    EngineEmitterCurrent = firstPerson ? EngineEmitterInterior : EngineEmitter;
    SetTyreVolume(firstPerson ? kCockpitTyreVolume : 1);
    if (firstPerson) EngineEmitterInterior->volume = 1;
}

// A start leaves the value at 1 and a stop at 2, for as long as the engine runs or stands; a back-fire is heard and
// the value goes back to nothing. A sound is heard as the value comes to it, so a second start after one that failed
// passes through nothing first, or it would be silent.
void CarSFX::SetAdditionalSounds(int sound) {
    SoundEmitter& engine = *EngineEmitterCurrent;
    if (engine.Parameter(AdditionalSoundsID) == static_cast<float>(sound))
        engine.SetParameter(AdditionalSoundsID, kNothing);
    engine.SetParameter(AdditionalSoundsID, static_cast<float>(sound));
    if (sound >= kFirstBackfire) engine.SetParameter(AdditionalSoundsID, kNothing);
}

void CarSFX::UpdateEngine() {
    SoundEmitter& engine = *EngineEmitterCurrent;
    if (!engine.IsPlaying()) return;
    engine.SetParameter(RPMID, Car->EngineRPM());
    engine.SetParameter(LoadID, Clamp(Car->EngineLoad(), -1, 1));
}

void CarSFX::UpdateTurbo() {
    const float pressure = Car->CurrentTurbo();
    EngineEmitterCurrent->SetParameter(TurboID, pressure);
    const bool throttleShut = Car->CurrentAcceleration() < 0.2f || Car->InChangeGear();
    // A blow-off needs pressure in the turbo and a throttle that has just let go. With pressure
    // 0.8, acceleration 0.1 and 1.5 s since the last one, it sounds at the default gap of 1 s; at
    // 0.5 s it would not. Real time keeps slow motion from stretching the gap.
    if (pressure > 0.2f && throttleShut && Clock::UnscaledTime() - LastBlowOffTime > MinTimeBetweenBlowOffSounds) {
        // Passing through zero makes the value arrive afresh, even when the pressure is the same
        // as last time.
        EngineEmitterCurrent->SetParameter(TurboBlowOffID, 0);
        EngineEmitterCurrent->SetParameter(TurboBlowOffID, pressure);
        LastBlowOffTime = Clock::UnscaledTime();
    }
}

void CarSFX::UpdateBoost() { EngineEmitterCurrent->SetParameter(Boost, Car->InBoost() ? 1 : 0); }

void CarSFX::UpdateWind() {
    if (!SpeedWindEmitter) return;
    SoundEmitter& wind = *SpeedWindEmitter;
    if (CameraIsInCockpit() || !Car->IsPlayerVehicle || SpeedID == 0) return wind.Stop();
    // The cockpit view stops the wind, so it has to be started again on the way out.
    if (!wind.IsPlaying()) wind.Play();
    wind.SetParameter(SpeedID, Car->CurrentSpeed());
}

}  // namespace game
