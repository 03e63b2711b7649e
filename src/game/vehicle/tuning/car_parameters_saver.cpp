/*
 * Stores tuning records as JSON text in the preferences, with one entry for each record type and
 * slot. ForEachField is the single list of a record's stored names, and both loading and saving
 * walk it, so the two stay in step. The public methods only choose the record type and the key.
 */
#include "game/vehicle/tuning/car_parameters_saver.h"

#include <nlohmann/json.hpp>

#include "game/game_shell/data/record_file.h"
#include "platform/storage/preferences.h"

namespace game {

using Json = nlohmann::ordered_json;
using platform::Preferences;

namespace {

/// Calls `visit` with the stored name and the value of each field, in their stored order.
void ForEachField(DamageParameters& record, auto visit) {
    visit("DamageFactor", record.DamageFactor);
    visit("MaxCollisionMagnitude", record.MaxCollisionMagnitude);
    visit("MaxImpulseMagnitude", record.MaxImpulseMagnitude);
    visit("MaxContactPoints", record.MaxContactPoints);
    visit("MaxDeformationRadius", record.MaxDeformationRadius);
    // The stored name differs from the member's. Slots saved under an old name load as empty once
    // it is changed.
    visit("DeformationStrength", record.deformationStrength);
    visit("DeformationDamageMultiplier", record.deformationDamageMultiplyer);
    visit("NoiseSize", record.NoiseSize);
}

void ForEachField(DriftModeParameters& record, auto visit) {
    visit("MaxSteerAngle", record.MaxSteerAngle);
    visit("MaxVelocityAngleForHelp", record.MaxVelocityAngleForHelp);
    visit("MinSpeedForHelp", record.MinSpeedForHelp);
    visit("HelpDriftIntensity", record.HelpDriftIntensity);
    visit("MaxSpeedForMaxAngularHelp", record.MaxSpeedForMaxAngularHelp);
    visit("DriftLimitAngle", record.DriftLimitAngle);
    visit("ABS", record.ABS);
    visit("TCS", record.TCS);
    visit("ComPosition", record.ComPosition);
}

// A new record type needs its ForEachField above this template: argument-dependent lookup does not
// search the unnamed namespace.
template <typename T>
std::optional<T> LoadParameters(const std::string& key) {
    T parameters;
    try {
        const Json json = RecordFile::Parse(Preferences::GetString(key));
        // at() throws for a missing name and get_to() for a wrong type, so one bad field empties
        // the whole slot and no half-filled record gets out.
        ForEachField(parameters, [&](const char* name, auto& value) { json.at(name).get_to(value); });
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return parameters;
}

// Takes a copy because ForEachField wants a record that it may write to.
template <typename T>
void SaveParameters(T parameters, const std::string& key) {
    Json json;
    // A NaN or an infinity is dumped as null, which then fails to load as a number.
    ForEachField(parameters, [&](const char* name, auto value) { json[name] = value; });
    Preferences::SetString(key, json.dump());
    Preferences::Save();
}

// "DamageParameters" with Slot2 gives "DamageParametersSlot2".
std::string KeyOf(std::string prefix, SaveSlot slot) { return std::move(prefix) + NameOf(slot); }

}  // namespace

const char* NameOf(SaveSlot slot) {
    // In the order of SaveSlot, whose value is the index.
    constexpr const char* kNames[]{"Default", "Slot1", "Slot2", "Slot3"};
    return kNames[static_cast<int>(slot)];
}

std::optional<DamageParameters> CarParametersSaver::LoadDamageParameters(SaveSlot slot) {
    return LoadParameters<DamageParameters>(KeyOf(DamageParametersSaveKey, slot));
}

std::optional<DriftModeParameters> CarParametersSaver::LoadDriftModeParameters(SaveSlot slot) {
    return LoadParameters<DriftModeParameters>(KeyOf(DriftModeParametersSaveKey, slot));
}

void CarParametersSaver::SaveDamageParameters(const DamageParameters& damageParameters, SaveSlot slot) {
    SaveParameters(damageParameters, KeyOf(DamageParametersSaveKey, slot));
}

void CarParametersSaver::SaveDriftModeParameters(const DriftModeParameters& driftModeParameters, SaveSlot slot) {
    SaveParameters(driftModeParameters, KeyOf(DriftModeParametersSaveKey, slot));
}

}  // namespace game
