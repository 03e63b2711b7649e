#pragma once

#include "content/screens/kit/icons.h"
#include "game/game_shell/competition_type.h"

namespace content {

/// How a mode is introduced. The texts are keys of the tables.
struct ModeCard {
    game::CompetitionType mode;
    Icon icon;
    const char* title;
    const char* rule;
    const char* goal;  ///< Null where the timer says it all.
};

/// Free play stands for every mode that has no card.
const ModeCard& CardOf(game::CompetitionType mode);

}  // namespace content
