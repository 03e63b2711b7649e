#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

/// Stored as its number. Four-wheel drive is a switch, and has no level.
enum class CarCharacteristicType { None, Engine, Control, Durability, Nitro, Transmission, FourWheelDrive, MaxSpeed };

/// How far one car has been upgraded.
struct PumpUpProgress {
    static constexpr int kMaxLevel = 10;

    struct PumpUpContainer {
        CarCharacteristicType _carCharacteristicType = CarCharacteristicType::None;
        int _level = 0;
    };

    std::string _carName;  ///< An asset name.
    std::vector<PumpUpContainer> _pumpUpContainers{
        {CarCharacteristicType::Engine}, {CarCharacteristicType::Control},      {CarCharacteristicType::Durability},
        {CarCharacteristicType::Nitro},  {CarCharacteristicType::Transmission}, {CarCharacteristicType::MaxSpeed}};

    /// Every car's, in the order stored.
    static std::vector<PumpUpProgress> ReadAll();
    /// What is stored for the car; all at level 0 when nothing is.
    static PumpUpProgress Load(const std::string& carName);
    /// Stores it after the other cars'. False when the disk refuses.
    bool Save() const;

    /// A characteristic that has no container stays at 0.
    int Level(CarCharacteristicType type) const;
    void SetLevel(CarCharacteristicType type, int level);
    void IncreaseLevel(CarCharacteristicType type) { SetLevel(type, Level(type) + 1); }
};

void to_json(nlohmann::ordered_json& json, const PumpUpProgress& progress);
void from_json(const nlohmann::ordered_json& json, PumpUpProgress& progress);
/// Joins a second entry of the same car with the first, which the game reads: each upgrade keeps its higher level.
bool Absorb(PumpUpProgress& first, const PumpUpProgress& later);

}  // namespace game
