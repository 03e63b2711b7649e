#pragma once

#include "game/battle/statistics/buttle_car_container.h"
#include "game/game_shell/competition_type.h"

namespace game {

/// Puts the best car first, by the rule of the mode. Names decide a tie.
void Rank(Standings& standings, CompetitionType mode);

}  // namespace game
