/*
 * Turns car set-ups into JSON and back. Each `STORED_MEMBERS` line makes a pair of converters from
 * one list, so a member is stored only if it is named there, and renaming one orphans its stored
 * value. Nested types go through their own pairs: a car's record holds those of its engine,
 * gearbox and tyres.
 */
#include "game/vehicle/data/car_settings.h"

#include <nlohmann/json.hpp>

template <>
struct nlohmann::adl_serializer<engine::Curve> {
    static void to_json(ordered_json& record, const engine::Curve& curve) {
        record = ordered_json::array();
        for (const engine::Curve::Key& key : curve.Keys()) {
            record.push_back(
                {{"time", key.time}, {"value", key.value}, {"inSlope", *key.inSlope}, {"outSlope", *key.outSlope}});
        }
    }

    static void from_json(const ordered_json& record, engine::Curve& curve) {
        std::vector<engine::Curve::Key> keys;
        for (const ordered_json& key : record) {
            // Time and value must be there, or `at` throws; a missing slope reads as 0, which is
            // flat.
            keys.push_back({key.at("time"), key.at("value"), key.value("inSlope", 0.f), key.value("outSlope", 0.f)});
        }
        curve = engine::Curve{std::move(keys)};
    }
};

// Stores the members under their own names, in the order given. One that a record lacks keeps its value.
#define WRITE_MEMBER(member) record[#member] = value.member;
// A nested record is read into a new object, so what it lacks gets the type's default: with no
// `stiffness` in a tyre's record, a target that held 2 ends with 1.
#define READ_MEMBER(member) value.member = record.value(#member, value.member);
#define STORED_MEMBERS(Type, ...)                                                                                      \
    void to_json(nlohmann::ordered_json& record, const Type& value) { NLOHMANN_JSON_PASTE(WRITE_MEMBER, __VA_ARGS__) } \
    void from_json(const nlohmann::ordered_json& record, Type& value) { NLOHMANN_JSON_PASTE(READ_MEMBER, __VA_ARGS__) }

namespace game {

// `CarSettings` comes last because its converters need those of the types inside it.
STORED_MEMBERS(WheelColliderConfig, extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, stiffness)

STORED_MEMBERS(EngineConfig, MaxMotorTorque, MotorTorqueFromRpmCurve, MaxRPM, MinRPM, RPMEngineToRPMWheelsFast,
               RPMEngineToRPMWheelsSlow, SpeedLimit, CutOffRPM, TargetCutOffRPM, CutOffTime, EnableTurbo,
               TurboIncreaseSpeed, TurboDecreaseSpeed, TurboAdditionalTorque, EnableBoost, BoostAmount,
               BoostAdditionalPower, ProbabilityBackfire, RPMToNextGear, RPMToPrevGearDiff)

STORED_MEMBERS(GearboxConfig, ChangeUpGearTime, ChangeDownGearTime, AutomaticGearBox, GearsRatio, MainRatio, HasRGear,
               ReversGearRatio)

STORED_MEMBERS(CarSettings, durability, FourWheelDrive, Engine, Gearbox, _wheelPumpUp, frontWheelsForwardFriction,
               frontWheelsSidewaysFriction, backWheelsForwardFriction, backWheelsSidewaysFriction)

}  // namespace game
