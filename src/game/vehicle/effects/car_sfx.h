#pragma once

#include "game/vehicle/effects/vehicle_sfx.h"

namespace game {

class CarController;

/// Adds the engine and the wind. They are heard only where there is a player's camera, so a garage stays quiet. In the
/// cockpit view the player's own car sounds from inside, its tyres muffled; every other car sounds as it did.
class CarSFX : public VehicleSFX {
public:
    // Set by the template. Each engine emitter plays when enabled, on an object of its own that starts switched off.
    engine::Ref<engine::SoundEmitter> SpeedWindEmitter;  ///< May be left out. Parameter: "Speed".
    float MinTimeBetweenBlowOffSounds = 1;               ///< Seconds of real time.
    engine::Ref<engine::SoundEmitter> EngineEmitterInterior;
    engine::Ref<engine::SoundEmitter> EngineEmitter;

    /// The one of the two engine emitters that is heard.
    engine::Ref<engine::SoundEmitter> EngineEmitterCurrent;

private:
    void OnEnable() override;
    void OnStart() override;
    void SetView(bool firstPerson);
    void OnSetFirstCameraPosition(bool firstPerson);
    /// Only the car that the camera rides in is heard from its cockpit.
    bool IsHeardFromCockpit(bool firstPersonView) const;
    void PrepareEngine();
    void WireEngine();
    void SetAdditionalSounds(int sound);
    void UpdateEngine();
    void UpdateTurbo();
    void UpdateBoost();
    void UpdateWind();

    engine::ParameterId RPMID = 0, LoadID = 0, TurboID = 0, TurboBlowOffID = 0, AdditionalSoundsID = 0, Boost = 0;
    engine::ParameterId SpeedID = 0;  ///< The wind's.
    engine::Ref<CarController> Car;
    float LastBlowOffTime = 0;
    bool _firstPerson = false;
};

}  // namespace game
