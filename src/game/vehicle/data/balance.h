#pragma once

#include <vector>

#include "engine/core/layers.h"
#include "engine/scene/template.h"

namespace game {

/// Factors from metres a second.
struct C {
    static constexpr float KPHMult = 3.6f;
    static constexpr float MPHMult = 2.236936f;
};

enum class MeasurementSystem { KM, Mile };

struct GameSettings {
    MeasurementSystem EnumMeasurementSystem = MeasurementSystem::KM;
    std::vector<engine::Template> AvailableVehicles;  ///< The garage takes its cars from their sheets instead.
};

/// The layers of reset triggers, roads and vehicles. The physics keeps its own table of layers, so nothing reads it.
struct LayerSettings {
    engine::LayerMask ResetCarTrigger;
    engine::LayerMask RoadMask;
    engine::LayerMask VehicleMask;
};

struct ResourcesSettings {
    engine::Template PlayerControllerPrefab;
    engine::Template PlayerControllerPrefab_ForMobile;
    engine::Template DefaultGroundDetection;
};

/// The data asset "Settings".
struct Settings {
    game::GameSettings GameSettings;
    game::ResourcesSettings ResourcesSettings;
};

/// The game's balance settings, loaded on first use.
class B {
public:
    static game::Settings& Settings();
    static game::GameSettings& GameSettings() { return Settings().GameSettings; }
    static game::ResourcesSettings& ResourcesSettings() { return Settings().ResourcesSettings; }
};

}  // namespace game
