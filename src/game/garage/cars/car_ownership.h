#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/vehicle/data/car_so.h"

namespace game {

/// What the player has done to get one car.
struct CarsBuyHolder {
    std::string _carName;  ///< An asset name.
    bool _isBuy = false;
    bool _wachedReward = false;
};

void to_json(nlohmann::ordered_json& json, const CarsBuyHolder& record);
void from_json(const nlohmann::ordered_json& json, CarsBuyHolder& record);
/// Joins a second entry of the same car with the first, which the game reads: a flag that either holds stands.
bool Absorb(CarsBuyHolder& first, const CarsBuyHolder& later);

/// Which cars are the player's. An advert lends a car for one drive, so it is recorded but opens nothing.
class BuyCarsDataHolder final : public engine::Component {
public:
    static constexpr const char* _fileNameSaveData = "CarsBuyHolder";

    // These answer false, and change nothing, when the record cannot be written.
    static bool SetBuy(const std::string& carName) { return Mark(carName, &CarsBuyHolder::_isBuy); }
    static bool SetWachedReward(const std::string& carName) { return Mark(carName, &CarsBuyHolder::_wachedReward); }

    /// A blank one for a car without a record.
    static CarsBuyHolder GetCarsBuyHolder(const std::string& carName);
    static bool IsCarBought(const std::string& carName) { return GetCarsBuyHolder(carName)._isBuy; }
    static bool IsCarWachedReward(const std::string& carName) { return GetCarsBuyHolder(carName)._wachedReward; }
    /// A bought car is free.
    static AccessType GetAccesType(const CarSO& car);
    /// Whether the daily pass has given it.
    static bool IsGift(const CarSO& car);

    /// Whether the player may take it into a level: it is free or bought, the daily pass gave it, or an advert has lent
    /// it since the garage last opened.
    static bool CanDrive(const CarSO& car);
    /// Until the garage opens again.
    static void Lend(const std::string& carName) { _lentCar = carName; }
    /// The car that a level gives the player, whichever way they came into it: the chosen one when they may drive it,
    /// or else the last they drove, or else the first they may drive.
    static std::string CarToDrive(const std::string& chosen);

private:
    void OnCreate() override;
    static bool Mark(const std::string& carName, bool CarsBuyHolder::* flag);

    static std::vector<CarsBuyHolder> AllRecords();

    static inline engine::Ref<BuyCarsDataHolder> _instance;
    static inline std::string _lentCar;
    static inline std::string _lastDriven;
    std::vector<CarsBuyHolder> _carsBuyHolders;
};

}  // namespace game
