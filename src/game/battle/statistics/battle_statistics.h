#pragma once

#include "game/battle/roster/car_manager.h"
#include "game/battle/statistics/buttle_car_container.h"

namespace game {

class CompetitionController;

/// Keeps the standings of the battle, and writes them down at its end. The pumpkin event has none.
///
/// It listens from the start of the level, so it has counted an event by the time that a competition hears of it.
class BattleStatistics : public engine::Component {
public:
    /// Every car is there.
    static inline engine::Event<const Standings&> OnFillButtleStatistics;
    /// After every ranking.
    static inline engine::Event<const Standings&> OnUpdateButtleStatistics;
    /// This car's player has left the room.
    static inline engine::Event<const ButtleCarContainer&> OnDisconnect;

    // Set by the template.
    engine::Ref<CompetitionController> _competitionController;

    const Standings& BandtleCarContainers() const { return _buttleCarContainers; }
    int CountAlive() const;
    void Sort();

private:
    void OnEnable() override;
    void OnStart() override;
    void ListenToBattle();

    /// Null for a car that has no container.
    ButtleCarContainer* Find(engine::Ref<CarController> car) const;
    void Open(CarController& car);
    /// Names a row after its player's nickname in the room, unless another row bears it.
    void NameAfterRoom(ButtleCarContainer& container) const;
    void NicknameSetter_OnNamesSetted(const CarList& cars);
    void CarSpawner_OnMultiplayerCarSpawn(CarController& car);
    void FillIfAllAreHere();
    void CarHealth_OnTakeDamageFromCar(engine::Ref<CarController> attacker, engine::Ref<CarController> victim,
                                       int damage);
    void CarHealth_OnKill(CarController& killer);
    void EnemyCarSpawn_OnEnemieDie(CarController& car);
    void MarkDead(engine::Ref<CarController> car);
    void MarkAlive(CarController& car);
    void FirstReachTargetCompetition_OnReachFinish(CarController& car, int place);
    void Gift_OnCollectItem(CarController& car);
    void CarManager_OnDisconnectPlayer();
    void GameController_OnEndBattle();
    void OnEvent(const platform::RoomEvent& event);
    /// Takes over the figures that a car's owner has sent.
    void RequestHandler(const platform::Payload& data);
    /// Shows each car's kills and damage as far as the others' figures bear them out: a kill only for a death that
    /// this game has seen the car's hit bring about, damage dealt only as far as the others say that they took it, and
    /// the other way round. Then a player cannot make up a standing, and every game comes to the same one.
    void CheckClaims();
    /// Whether the player of the one row had left before the other row came.
    bool HadGoneBefore(const ButtleCarContainer& gone, const ButtleCarContainer& come) const;

    /// Whether the battle is over, and a kill too late to count.
    bool IsTooLateForKill() const;

    Standings _buttleCarContainers;
    Standings _departed;
    bool _isBattleComplete = false;
    float _completedAt = 0;  ///< Game time.
};

}  // namespace game
