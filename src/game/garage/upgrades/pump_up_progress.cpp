#include "game/garage/upgrades/pump_up_progress.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/game_shell/data/data_saver.h"

namespace game {

using Json = nlohmann::ordered_json;

namespace {

using Records = DataSaver<PumpUpProgress>;

constexpr const char* SAVE_KEY_Progress = "Upgrade";

Records::List ReadAll() { return Records::ReadFileList(SAVE_KEY_Progress).value_or(Records::List{}); }

}  // namespace

PumpUpProgress PumpUpProgress::Load(const std::string& carName) {
    const Records::List all = ReadAll();
    const auto found = std::ranges::find(all, carName, &PumpUpProgress::_carName);
    return found == all.end() ? PumpUpProgress{carName} : *found;
}

bool PumpUpProgress::Save() const {
    Records::List all = ReadAll();
    std::erase_if(all, [&](const PumpUpProgress& other) { return other._carName == _carName; });
    all.push_back(*this);
    return Records::WriteFile(all, SAVE_KEY_Progress);
}

int PumpUpProgress::Level(CarCharacteristicType type) const {
    const auto found = std::ranges::find(_pumpUpContainers, type, &PumpUpContainer::_carCharacteristicType);
    return found == _pumpUpContainers.end() ? 0 : found->_level;
}

void PumpUpProgress::SetLevel(CarCharacteristicType type, int level) {
    const auto found = std::ranges::find(_pumpUpContainers, type, &PumpUpContainer::_carCharacteristicType);
    if (found != _pumpUpContainers.end()) found->_level = std::clamp(level, 0, kMaxLevel);
}

void to_json(Json& record, const PumpUpProgress& progress) {
    record["_carName"] = progress._carName;
    for (const auto& [type, level] : progress._pumpUpContainers) {
        record["_pumpUpContainers"].push_back({{"_carCharacteristicType", type}, {"_level", level}});
    }
}

void from_json(const Json& record, PumpUpProgress& progress) {
    progress._carName = record.value("_carName", "");
    for (const Json& container : record.value("_pumpUpContainers", Json::array())) {
        progress.SetLevel(container.value("_carCharacteristicType", CarCharacteristicType::None),
                          container.value("_level", 0));
    }
}

}  // namespace game
