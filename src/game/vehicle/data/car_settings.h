/*
 * Plain values for tuning a car; `CarController::InitSettings` copies from a `CarSettings` into
 * the live car.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/vehicle/data/wheel_settings.h"
#include "game/vehicle/drive/drive_configs.h"

namespace game {

/// One car's set-up, as the garage stores it.
struct CarSettings {
    // Handed to the damage controller, where it is the share of a hit that spares the car's
    // health.
    float durability = 0;
    bool FourWheelDrive = false;
    EngineConfig Engine;
    GearboxConfig Gearbox;
    // Becomes the `slip` of every wheel alike.
    float _wheelPumpUp = 0;
    WheelColliderConfig frontWheelsForwardFriction;
    WheelColliderConfig frontWheelsSidewaysFriction;
    WheelColliderConfig backWheelsForwardFriction;
    WheelColliderConfig backWheelsSidewaysFriction;
};

// Both are defined by a macro in the source file, where a new member must join the list to be
// stored.
void to_json(nlohmann::ordered_json& record, const CarSettings& settings);
void from_json(const nlohmann::ordered_json& record, CarSettings& settings);

// Forms for tuning data.

struct CarWheelColliderSettings {
    WheelColliderConfig _frontWheelsForwardFriction;
    WheelColliderConfig _frontWheelsSidewaysFriction;
    WheelColliderConfig _backWheelsForwardFriction;
    WheelColliderConfig _backWheelsSidewaysFriction;
};

struct WheelSettings {
    CarWheelColliderSettings _baseWheelSettings;
    CarWheelColliderSettings _maxWheelSettings;
};

struct CarEngineUpgradeSettings {
    EngineConfig _engineConfig;
};

struct CarSettingsHolder {
    EngineConfig _baseEngineSettings;
    std::vector<CarEngineUpgradeSettings> _carEngineUpgradeSettings;
};

}  // namespace game
