#include "game/battle/competitions/fight_competitions.h"

#include "game/battle/game_controller.h"
#include "game/battle/roster/enemy_car_spawn.h"
#include "game/battle/statistics/battle_statistics.h"
#include "game/game_shell/var_static.h"
#include "game/multiplayer/raise_event_sender.h"
#include "platform/realtime/realtime.h"

namespace game {

void FightCompetition::OnEnable() {
    Listen(BattleStatistics::OnDisconnect, [this] { EndIfDecided(); });
}

void FightCompetition::OnStart() {
    CompetitionBase::OnStart();
    if (VarStatic::Multyplayer) EndIfDecided();  // The others may have left during the countdown.
}

bool FightCompetition::IsDecided() const { return _battleStatistics->CountAlive() <= 1; }

void FightCompetition::EndIfDecided() const {
    if (IsDecided()) EndBattle();
}

void NumberCompetition::OnEnable() {
    FightCompetition::OnEnable();
    Listen(BattleStatistics::OnUpdateButtleStatistics, [this](const Standings& standings) {
        if (std::ranges::any_of(standings, [this](const auto& car) { return HasWon(*car); })) EndBattle();
    });
}

void DeathMatchCompetition::OnEnable() {
    FightCompetition::OnEnable();
    Listen(GameController::OnDiePlayer, &DeathMatchCompetition::OnPlayerOut);
    Listen(EnemyCarSpawn::OnEnemieDie, [this] { EndIfDecided(); });
    // The sender's death has come ahead of this, so the claim can be checked.
    Listen(platform::Realtime::Client().OnEvent, [this](const platform::RoomEvent& event) {
        if (event.code == EventType::END_BATTLE) EndIfDecided();
    });
    // Another player's car that this game has seen die is out, whether or not its owner says so.
    if (VarStatic::Multyplayer) Listen(BattleStatistics::OnUpdateButtleStatistics, [this] { EndIfDecided(); });
}

void DeathMatchCompetition::OnPlayerOut() {
    if (VarStatic::Multyplayer && !IsDecided()) return _gameController->DisablePlayerControl();
    EndBattle();
    SendEndBattleEvent();
}

void DeathMatchCompetition::SendEndBattleEvent() { RaiseEventSender::SendRequest(EventType::END_BATTLE); }

}  // namespace game
