/*
 * Answers which cars the player may use, from three sources: purchase records in a file, gift
 * flags in the preferences, and a loan held in memory. The live component keeps the records;
 * without one, each query reads the file. Marking a car needs the live component, and replaces its
 * list only after the file is written.
 */
#include "game/garage/cars/car_ownership.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/game_shell/data/data_saver.h"
#include "game/game_shell/data/record_fields.h"
#include "platform/storage/preferences.h"

namespace game {

using engine::Log;
using Records = DataSaver<CarsBuyHolder>;

void to_json(nlohmann::ordered_json& json, const CarsBuyHolder& record) {
    json = {{"_carName", record._carName}, {"_isBuy", record._isBuy}, {"_wachedReward", record._wachedReward}};
}

void from_json(const nlohmann::ordered_json& json, CarsBuyHolder& record) {
    // An entry must have its name, while a flag that is absent counts as false.
    record = {RecordField::RequiredText(json, "_carName"), RecordField::LooseFlag(json, "_isBuy", false),
              RecordField::LooseFlag(json, "_wachedReward", false)};
}

bool Absorb(CarsBuyHolder& first, const CarsBuyHolder& later) {
    if (first._carName != later._carName) return false;
    first._isBuy |= later._isBuy;
    first._wachedReward |= later._wachedReward;
    return true;
}

Records::List BuyCarsDataHolder::AllRecords() {
    // A read that yields no list is treated as no records.
    return _instance ? _instance->_carsBuyHolders : Records::ReadFileList(_fileNameSaveData).value_or(Records::List{});
}

CarsBuyHolder BuyCarsDataHolder::GetCarsBuyHolder(const std::string& carName) {
    const Records::List records = AllRecords();
    const auto found = std::ranges::find(records, carName, &CarsBuyHolder::_carName);
    return found == records.end() ? CarsBuyHolder{carName} : *found;
}

bool BuyCarsDataHolder::CanDrive(const CarSO& car) {
    return GetAccesType(car) == AccessType::Free || IsGift(car) || car.AssetName == _lentCar;
}

std::string BuyCarsDataHolder::CarToDrive(const std::string& chosen) {
    const std::vector<CarSOPtr>* const cars = CarSOHolder::GetAllCarsSO();
    // Without the list nothing can be checked, so the choice passes through and `_lastDriven`
    // stays as it was.
    if (!cars) return chosen;
    const auto drivable = [&](const std::string& name) {
        const auto car = std::ranges::find(*cars, name, [](const CarSOPtr& car) { return car->AssetName; });
        return car != cars->end() && CanDrive(**car);
    };
    if (drivable(chosen)) return _lastDriven = chosen;
    // The last car can fail this too: it may have been lent, and the loan has since ended.
    if (!drivable(_lastDriven)) {
        const auto first = std::ranges::find_if(*cars, [](const CarSOPtr& car) { return CanDrive(*car); });
        // If no car at all may be driven, the choice is returned after all.
        _lastDriven = first == cars->end() ? chosen : (*first)->AssetName;
    }
    Log::Info("{} is not the player's to drive, so {} goes instead", chosen, _lastDriven);
    return _lastDriven;
}

AccessType BuyCarsDataHolder::GetAccesType(const CarSO& car) {
    return IsCarBought(car.AssetName) ? AccessType::Free : car.AssesType;
}

// The key is the car's type, so cars that share a type are given together.
bool BuyCarsDataHolder::IsGift(const CarSO& car) { return platform::Preferences::GetInt(ToString(car.TypeCar)) == 1; }

void BuyCarsDataHolder::OnCreate() {
    _instance = this;
    _lentCar.clear();
    _carsBuyHolders = Records::ReadFileList(_fileNameSaveData).value_or(Records::List{});
}

bool BuyCarsDataHolder::Mark(const std::string& carName, bool CarsBuyHolder::* flag) {
    // Works on a copy, so that a failed write leaves memory in step with the file.
    Records::List records = _instance->_carsBuyHolders;
    // A car without a record gets a new one at the end of the list; a flag is only ever raised
    // here.
    const auto found = std::ranges::find(records, carName, &CarsBuyHolder::_carName);
    (found == records.end() ? records.emplace_back(carName) : *found).*flag = true;
    if (!Records::WriteFile(records, _fileNameSaveData)) return false;
    _instance->_carsBuyHolders = std::move(records);
    return true;
}

}  // namespace game
