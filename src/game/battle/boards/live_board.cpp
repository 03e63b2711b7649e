/*
 * Gathers the mode and the standings, which may come in either order, and fills the table once
 * both are in. Updates reach Refresh even before that, so a subclass must cope with having no
 * lines.
 */
#include "game/battle/boards/live_board.h"

#include "game/battle/competitions/competition_controller.h"
#include "game/battle/statistics/battle_statistics.h"

namespace game {

void LiveBoard::OnEnable() {
    Listen(CompetitionController::OnSetCompetitionType, [this](CompetitionType type) {
        _competitionType = type;
        FillWhenReady();
    });
    Listen(BattleStatistics::OnFillButtleStatistics, [this](const Standings& standings) {
        _standings = standings;
        FillWhenReady();
    });
    Listen(BattleStatistics::OnUpdateButtleStatistics, &LiveBoard::Refresh);
}

void LiveBoard::FillWhenReady() {
    // The flag is exchanged only when both values are there, so an early call does not use up the
    // one fill.
    if (!_competitionType || !_standings || std::exchange(_isFilled, true)) return;
    Fill(*_standings, *_competitionType);
    Refresh();
}

}  // namespace game
