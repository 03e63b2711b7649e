#include "game/vehicle/data/car_settings.h"

#include <nlohmann/json.hpp>

template <>
struct nlohmann::adl_serializer<engine::Curve> {
    static void to_json(json& record, const engine::Curve& curve) {
        record = json::array();
        for (const engine::Curve::Key& key : curve.Keys()) {
            record.push_back(
                {{"time", key.time}, {"value", key.value}, {"inSlope", *key.inSlope}, {"outSlope", *key.outSlope}});
        }
    }

    static void from_json(const json& record, engine::Curve& curve) {
        std::vector<engine::Curve::Key> keys;
        for (const json& key : record) {
            keys.push_back({key.at("time"), key.at("value"), key.value("inSlope", 0.f), key.value("outSlope", 0.f)});
        }
        curve = engine::Curve{std::move(keys)};
    }
};

namespace game {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WheelColliderConfig, extremumSlip, extremumValue, asymptoteSlip,
                                                asymptoteValue, stiffness)

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EngineConfig, MaxMotorTorque, MotorTorqueFromRpmCurve, MaxRPM, MinRPM,
                                                RPMEngineToRPMWheelsFast, RPMEngineToRPMWheelsSlow, SpeedLimit,
                                                CutOffRPM, TargetCutOffRPM, CutOffTime, EnableTurbo, TurboIncreaseSpeed,
                                                TurboDecreaseSpeed, TurboAdditionalTorque, EnableBoost, BoostAmount,
                                                BoostAdditionalPower, ProbabilityBackfire, RPMToNextGear,
                                                RPMToPrevGearDiff)

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GearboxConfig, ChangeUpGearTime, ChangeDownGearTime, AutomaticGearBox,
                                                GearsRatio, MainRatio, HasRGear, ReversGearRatio)

namespace {

template <typename Settings, typename Visit>
void ForEachMember(Settings& settings, Visit visit) {
    visit("durability", settings.durability);
    visit("FourWheelDrive", settings.FourWheelDrive);
    visit("Engine", settings.Engine);
    visit("Gearbox", settings.Gearbox);
    visit("_wheelPumpUp", settings._wheelPumpUp);
    visit("frontWheelsForwardFriction", settings.frontWheelsForwardFriction);
    visit("frontWheelsSidewaysFriction", settings.frontWheelsSidewaysFriction);
    visit("backWheelsForwardFriction", settings.backWheelsForwardFriction);
    visit("backWheelsSidewaysFriction", settings.backWheelsSidewaysFriction);
}

}  // namespace

void to_json(nlohmann::json& record, const CarSettings& settings) {
    ForEachMember(settings, [&](const char* name, const auto& member) { record[name] = member; });
}

void from_json(const nlohmann::json& record, CarSettings& settings) {
    ForEachMember(settings, [&](const char* name, auto& member) { member = record.value(name, member); });
}

}  // namespace game
