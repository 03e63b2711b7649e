#pragma once

#include "game/vehicle/effects/vehicle_sfx.h"

namespace game {

class CarController;

/// Adds the engine and the wind. They are heard only where there is a player's camera, so a garage stays quiet.
class CarSFX : public VehicleSFX {
public:
    // Set by the template. Each engine emitter plays when enabled, on an object of its own that starts switched off.
    engine::Ref<engine::SoundEmitter> EngineEmitter;
    engine::Ref<engine::SoundEmitter> EngineEmitterInterior;
    engine::Ref<engine::SoundEmitter> SpeedWindEmitter;  ///< May be left out.
    float MinTimeBetweenBlowOffSounds = 1;

    engine::Ref<engine::SoundEmitter> EngineEmitterCurrent() const { return _engine; }

private:
    struct EngineParameters {
        engine::ParameterId rpm, load, turbo, turboBlowOff, additionalSounds, boost;
    };

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void SetView(bool firstPerson);
    void PlayAdditional(int sound);
    void UpdateTurbo();
    void UpdateWind();

    engine::Ref<CarController> _car;
    engine::Ref<engine::SoundEmitter> _engine;
    EngineParameters _ids{};
    bool _firstPerson = false;
    Cooldown _blowOff;
};

}  // namespace game
