#include "game/battle/competitions/fight_competitions.h"

#include "game/battle/game_controller.h"
#include "game/battle/roster/enemy_car_spawn.h"
#include "game/battle/statistics/battle_statistics.h"
#include "game/game_shell/var_static.h"
#include "game/multiplayer/raise_event_sender.h"
#include "platform/realtime/realtime.h"

namespace game {

void NumberCompetition::OnEnable() {
    Listen(BattleStatistics::OnUpdateButtleStatistics, [this](const Standings& standings) {
        if (std::ranges::any_of(standings, [this](const auto& car) { return HasWon(*car); })) EndBattle();
    });
    Listen(BattleStatistics::OnDisconnect, [this] {
        if (_battleStatistics->CountAlive() <= 1) EndBattle();
    });
}

void DeathMatchCompetition::OnEnable() {
    const auto endIfDecided = [this] {
        if (IsDecided()) EndBattle();
    };
    Listen(GameController::OnDiePlayer, &DeathMatchCompetition::OnPlayerOut);
    Listen(EnemyCarSpawn::OnEnemieDie, endIfDecided);
    Listen(BattleStatistics::OnDisconnect, endIfDecided);
    // The sender's death has come ahead of this, so the claim can be checked.
    Listen(platform::Realtime::Client().OnEvent, [endIfDecided](const platform::RoomEvent& event) {
        if (event.code == EventType::END_BATTLE) endIfDecided();
    });
}

void DeathMatchCompetition::OnPlayerOut() {
    if (VarStatic::Multyplayer && !IsDecided()) return _gameController->DisablePlayerControl();
    EndBattle();
    SendEndBattleEvent();
}

bool DeathMatchCompetition::IsDecided() const { return _battleStatistics->CountAlive() <= 1; }

void DeathMatchCompetition::SendEndBattleEvent() { RaiseEventSender::SendRequest(EventType::END_BATTLE); }

}  // namespace game
