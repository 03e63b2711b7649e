#pragma once

#include <vector>

#include "engine/audio/sound_event.h"

namespace content {

enum class EngineVoice { Four, Six, Eight, Diesel, Electric };

/// Parameters: "RPM", "Load", "Turbo", "TurboBlowOff", "AdditionalSounds", "Boost". The cabin muffles it.
engine::SoundEventRef EngineSound(EngineVoice voice, bool fromCabin);

/// Everything that a car sounds like, apart from its engine.
struct CarSounds {
    engine::SoundEventRef tyresOnRoad, tyresOnSoil, tyresOnGravel;  ///< Parameters: "Slip", "Speed".
    engine::SoundEventRef scrape;                                   ///< Parameters: "Speed", "Time".
    engine::SoundEventRef wind;                                     ///< Parameter: "Speed".
    engine::SoundEventRef suspension;                               ///< Parameters: "SuspensionForce", "SuspensionPos".
    engine::SoundEventRef lightImpact, mediumImpact, heavyImpact;
    engine::SoundEventRef fewShards, someShards, manyShards;
    engine::Clip glassBreak;
    engine::Clip windLoop;

    static const CarSounds& Get();
};

}  // namespace content
