#pragma once

#include <optional>

#include "game/vehicle/damage/vehicle_damage_controller.h"

namespace game {

enum class SaveSlot { Default, Slot1, Slot2, Slot3 };

const char* NameOf(SaveSlot slot);

/// The steering's values of the same names, and the balance of the car.
struct DriftModeParameters {
    float MaxSteerAngle = 0;
    float MaxVelocityAngleForHelp = 0;
    float MinSpeedForHelp = 0;
    float HelpDriftIntensity = 0;
    float MaxSpeedForMaxAngularHelp = 0;
    float DriftLimitAngle = 0;
    float ABS = 0;
    float TCS = 0;
    float ComPosition = 0;  ///< Of the centre of mass: 0 at the rear axle, 1 at the front one.
};

/// The tuning panels' slots, in the preferences. One that does not parse is empty.
class CarParametersSaver {
public:
    static constexpr const char* DamageParametersSaveKey = "DamageParameters";
    static constexpr const char* DriftModeParametersSaveKey = "DriftParameters";

    static std::optional<DamageParameters> LoadDamageParameters(SaveSlot slot);
    static std::optional<DriftModeParameters> LoadDriftModeParameters(SaveSlot slot);
    static void SaveDamageParameters(const DamageParameters& damageParameters, SaveSlot slot);
    static void SaveDriftModeParameters(const DriftModeParameters& driftModeParameters, SaveSlot slot);
};

}  // namespace game
