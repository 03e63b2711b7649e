#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ref.h"

namespace platform {
class Payload;
}

namespace game {

class CarController;

/// How one car is doing in a battle. Online, only the car's owner counts for it, and sends each change to the others.
struct ButtleCarContainer {
    engine::Ref<CarController> _carController;  ///< Empty in one that was read from the record.
    int _index = 0;                             ///< Its rank, from 1.
    int _raceIndex = 0;  ///< Its place at the finish, 0 before that; or the gifts it has collected.
    std::string _name;
    std::string _assetName;
    int _kills = 0;
    int _dealtDamage = 0;  ///< Percent of a car's health.
    int _receivedDamage = 0;
    int _score = 0;
    float _distance = 0;  ///< Kilometres.
    bool _dead = false;
    int _deaths = 0;
    bool _playerLine = false;

    ButtleCarContainer() = default;
    ButtleCarContainer(CarController& car, int index);

    /// Whether this client counts for the car. Where it does not, the changes below do nothing.
    bool IsUpdateStat() const;
    /// A death is counted as the car becomes dead.
    void SetDead(bool dead);
    void SetIndex(int index);
    void SetRaceIndex(int raceIndex);
    /// Takes a new reading of the car's odometer.
    void AddDistance();
    void AddKills();
    void AddExtraSore(int score);
    void AddDealtDamage(int damage);
    void AddReceivedDamade(int damage);

    void SendReqest() const;
    /// Takes over what the car's owner has sent.
    void UpdateStats(const platform::Payload& data);

private:
    template <typename Change>
    void Update(Change change);
};

/// In the order of rank.
using Standings = std::vector<std::shared_ptr<ButtleCarContainer>>;

/// The record "BattleStatistics", which takes the last battle's standings to the awards.
class BattleRecord {
public:
    static void Write(const Standings& standings);
    /// Empty when there is none.
    static Standings Read();
};

void to_json(nlohmann::ordered_json& record, const ButtleCarContainer& container);
void from_json(const nlohmann::ordered_json& record, ButtleCarContainer& container);

}  // namespace game
