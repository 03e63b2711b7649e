#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ref.h"
#include "game/multiplayer/standings_message.h"

namespace game {

class CarController;

/// How one car is doing in a battle. Online, only the car's owner counts for it, and sends each change to the others.
///
/// Its kills and damage are shown only as far as the other cars bear them out (`ShowAsFarAs`): online, an owner's word
/// about its own car is a claim, and a claim that comes before what bears it out is held until that comes.
struct ButtleCarContainer : BattleFigures {
    /// What the owner has counted, which this game may not have seen yet, or may never see.
    struct Claim {
        int kills = 0;
        int dealtDamage = 0;
        int receivedDamage = 0;
    };
    /// What the owner says of their own car's lives, which this game also sees.
    struct Lives {
        int deaths = 0;
        bool dead = false;
    };

    static constexpr int kScoreForKill = 50;

    engine::Ref<game::CarController> _carController;  ///< Empty in one that was read from the record.
    bool _playerLine = false;
    Claim _claim;
    Lives _claimedLives;
    /// Deaths of the car that this game has seen, kept when the car has gone.
    int _deathsSeen = 0;
    /// Deaths of other cars that this game has seen this car's hits bring about.
    int _killsSeen = 0;
    /// Online, the number in the room of the car's player, who may come back with another car and another row.
    int _owner = 0;
    /// How many players had left the battle when the row came.
    std::ptrdiff_t _departuresBefore = 0;

    ButtleCarContainer() = default;
    ButtleCarContainer(game::CarController& car, int index);

    engine::Ref<game::CarController> CarController() const { return _carController; }
    int Index() const { return _index; }
    int RaceIndex() const { return _raceIndex; }
    const std::string& Name() const { return _name; }
    const std::string& AssetName() const { return _assetName; }
    int Kills() const { return _kills; }
    int DealtDamade() const { return _dealtDamage; }
    int ReceivedDamade() const { return _receivedDamage; }
    int Score() const { return _score; }
    float Distance() const { return _distance; }
    bool Dead() const { return _dead; }
    int Deaths() const { return _deaths; }
    bool PlayerLine() const { return _playerLine; }

    /// The same car, after a respawn.
    void SetCarController(engine::Ref<game::CarController> car) { _carController = car; }

    /// Whether this client counts for the car. Where it does not, the changes below do nothing.
    bool IsUpdateStat() const;
    /// A death is counted as the car becomes dead.
    void SetDead(bool dead);
    void SetIndex(int index);
    void SetRaceIndex(int raceIndex);
    /// Takes a new reading of the car's odometer.
    void AddDistance();
    void AddKills();
    void AddDealtDamage(int damage);
    void AddReceivedDamade(int damage);
    /// Shows the claimed figures up to these, and the score that the shown ones earn.
    void ShowAsFarAs(const Claim& support);
    /// Shows another player's car dead when either its owner says so or this game has seen it so, and no more deaths
    /// than this game has seen.
    void ShowLivesAsSeen();

    void SendReqest() const;
    /// Takes over what the car's owner has sent, holding its kills, damage and lives as a claim. The row keeps its
    /// name and its car's model, which this game knows for itself.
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
