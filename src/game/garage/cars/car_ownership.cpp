#include "game/garage/cars/car_ownership.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/game_shell/data/data_saver.h"
#include "platform/storage/preferences.h"

namespace game {

using Records = DataSaver<CarsBuyHolder>;

void to_json(nlohmann::ordered_json& json, const CarsBuyHolder& record) {
    json = {{"_carName", record._carName}, {"_isBuy", record._isBuy}, {"_wachedReward", record._wachedReward}};
}

void from_json(const nlohmann::ordered_json& json, CarsBuyHolder& record) {
    record = {json.value("_carName", ""), json.value("_isBuy", false), json.value("_wachedReward", false)};
}

CarsBuyHolder BuyCarsDataHolder::GetCarsBuyHolder(const std::string& carName) {
    const Records::List& records = _instance->_carsBuyHolders;
    const auto found = std::ranges::find(records, carName, &CarsBuyHolder::_carName);
    return found == records.end() ? CarsBuyHolder{carName} : *found;
}

AccessType BuyCarsDataHolder::GetAccesType(const CarSO& car) {
    return IsCarBought(car.AssetName) ? AccessType::Free : car.AssesType;
}

bool BuyCarsDataHolder::IsGift(const CarSO& car) { return platform::Preferences::GetInt(ToString(car.TypeCar)) == 1; }

void BuyCarsDataHolder::OnCreate() {
    _instance = this;
    _carsBuyHolders = Records::ReadFileList(_fileNameSaveData).value_or(Records::List{});
}

bool BuyCarsDataHolder::Mark(const std::string& carName, bool CarsBuyHolder::* flag) {
    Records::List records = _instance->_carsBuyHolders;
    const auto found = std::ranges::find(records, carName, &CarsBuyHolder::_carName);
    (found == records.end() ? records.emplace_back(carName) : *found).*flag = true;
    if (!Records::WriteFile(records, _fileNameSaveData)) return false;
    _instance->_carsBuyHolders = std::move(records);
    return true;
}

}  // namespace game
