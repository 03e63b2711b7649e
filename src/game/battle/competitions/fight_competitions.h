#pragma once

#include "game/battle/competitions/competition_controller.h"
#include "game/battle/statistics/buttle_car_container.h"

namespace game {

class BattleStatistics;

/// A battle that also ends when players leave until at most one car is alive.
class FightCompetition : public CompetitionBase {
public:
    using CompetitionBase::CompetitionBase;

    // Set by the template.
    engine::Ref<BattleStatistics> _battleStatistics;

protected:
    void OnEnable() override;
    bool IsDecided() const;
    void EndIfDecided() const;

private:
    void OnStart() override;
};

/// The battle ends when a car reaches a number.
class NumberCompetition : public FightCompetition {
public:
    using FightCompetition::FightCompetition;

private:
    virtual bool HasWon(const ButtleCarContainer& car) const = 0;
    void OnEnable() override;
};

class NumberKillsCompetition : public NumberCompetition {
public:
    NumberKillsCompetition() : NumberCompetition(CompetitionType::TillNumberKills) {}

    // Set by the template.
    int _targetKills = 5;

private:
    bool HasWon(const ButtleCarContainer& car) const override { return car._kills >= _targetKills; }
};

class NumberScoreCompetition : public NumberCompetition {
public:
    NumberScoreCompetition() : NumberCompetition(CompetitionType::TillNumberScore) {}

    // Set by the template.
    int _targetScore = 1000;

private:
    bool HasWon(const ButtleCarContainer& car) const override { return car._score >= _targetScore; }
};

/// The last car standing wins. Offline it is also over when the player's is wrecked.
class DeathMatchCompetition : public FightCompetition {
public:
    DeathMatchCompetition() : FightCompetition(CompetitionType::DeathMatch) {}

    static void SendEndBattleEvent();

private:
    void OnEnable() override;
    void OnPlayerOut();
};

}  // namespace game
