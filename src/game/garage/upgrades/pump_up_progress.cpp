/*
 * Keeps the upgrade levels of all cars as one list of records under a single key. Loading reads
 * the whole list and picks one car; saving reads it again, replaces that car's entry and writes
 * everything back. The containers that a new PumpUpProgress starts with decide which
 * characteristics can have a level, both in memory and when a record is parsed.
 */
#include "game/garage/upgrades/pump_up_progress.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/game_shell/data/data_saver.h"
#include "game/game_shell/data/record_fields.h"

namespace game {

using Json = nlohmann::ordered_json;

namespace {

using Records = DataSaver<PumpUpProgress>;

constexpr const char* SAVE_KEY_Progress = "Upgrade";

}  // namespace

// When no list can be had, the result is an empty one, and Load then gives each car level 0.
std::vector<PumpUpProgress> PumpUpProgress::ReadAll() {
    return Records::ReadFileList(SAVE_KEY_Progress).value_or(Records::List{});
}

PumpUpProgress PumpUpProgress::Load(const std::string& carName) {
    const Records::List all = ReadAll();
    const auto found = std::ranges::find(all, carName, &PumpUpProgress::_carName);
    return found == all.end() ? PumpUpProgress{carName} : *found;
}

bool PumpUpProgress::Save() const {
    Records::List all = ReadAll();
    // Removing the old entry first keeps one entry per car, and Load would find the older one
    // otherwise. The saved car moves to the end of the list.
    std::erase_if(all, [&](const PumpUpProgress& other) { return other._carName == _carName; });
    all.push_back(*this);
    return Records::WriteFile(all, SAVE_KEY_Progress);
}

int PumpUpProgress::Level(CarCharacteristicType type) const {
    const auto found = std::ranges::find(_pumpUpContainers, type, &PumpUpContainer::_carCharacteristicType);
    return found == _pumpUpContainers.end() ? 0 : found->_level;
}

// A type without a container is ignored. Levels are clamped, so IncreaseLevel at 10 asks for 11
// and stays at 10.
void PumpUpProgress::SetLevel(CarCharacteristicType type, int level) {
    const auto found = std::ranges::find(_pumpUpContainers, type, &PumpUpContainer::_carCharacteristicType);
    if (found != _pumpUpContainers.end()) found->_level = std::clamp(level, 0, kMaxLevel);
}

// The type is written as the enum's number, so reordering CarCharacteristicType would change the
// meaning of stored records.
void to_json(Json& record, const PumpUpProgress& progress) {
    record["_carName"] = progress._carName;
    for (const auto& [type, level] : progress._pumpUpContainers) {
        record["_pumpUpContainers"].push_back({{"_carCharacteristicType", type}, {"_level", level}});
    }
}

// With Engine 3 and Nitro 0 in the first entry and 1 and 4 in the later one, the result is 3 and
// 4. An entry for another car leaves the first untouched.
bool Absorb(PumpUpProgress& first, const PumpUpProgress& later) {
    if (first._carName != later._carName) return false;
    for (const auto& [type, level] : later._pumpUpContainers) first.SetLevel(type, std::max(first.Level(type), level));
    return true;
}

void from_json(const Json& record, PumpUpProgress& progress) {
    progress._carName = RecordField::RequiredText(record, "_carName");
    const auto containers = record.find("_pumpUpContainers");
    if (containers == record.end() || (containers->is_array() && containers->empty()))
        RecordFile::Mend(fmt::format("{} has no upgrades", progress._carName));
    // An empty list can go on to the loop, but a missing one has no element to dereference.
    if (containers == record.end()) return;
    RecordFile::EachEntry(*containers, "upgrade", [&](const Json& container) {
        const auto type =
            static_cast<CarCharacteristicType>(RecordField::WholeNumber(container, "_carCharacteristicType", 0));
        // Checks against the default containers, so None (0) and FourWheelDrive (6) are refused as
        // well as unknown numbers. SetLevel alone would drop them silently.
        if (std::ranges::count(progress._pumpUpContainers, type,
                               &PumpUpProgress::PumpUpContainer::_carCharacteristicType) == 0) {
            throw std::runtime_error{
                fmt::format("no upgrade has the number {}", container.value("_carCharacteristicType", Json{}).dump())};
        }
        progress.SetLevel(type, RecordField::RequiredWholeNumber(container, "_level", 0, PumpUpProgress::kMaxLevel));
    });
}

}  // namespace game
