#pragma once

#include "game/vehicle/data/wheel_settings.h"
#include "game/vehicle/drive/drive_configs.h"

namespace game {

/// One car's set-up, as the garage stores it.
struct CarSettings {
    float durability = 0;
    bool FourWheelDrive = false;
    EngineConfig Engine;
    GearboxConfig Gearbox;
    float _wheelPumpUp = 0;
    WheelColliderConfig frontWheelsForwardFriction;
    WheelColliderConfig frontWheelsSidewaysFriction;
    WheelColliderConfig backWheelsForwardFriction;
    WheelColliderConfig backWheelsSidewaysFriction;
};

}  // namespace game
