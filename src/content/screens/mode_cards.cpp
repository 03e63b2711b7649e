/*
 * Looks up the icon and text keys that introduce a game mode, in a fixed table.
 */
#include "content/screens/mode_cards.h"

#include <algorithm>

namespace content {

const ModeCard& CardOf(game::CompetitionType mode) {
    using enum game::CompetitionType;
    static constexpr ModeCard kCards[]{
        {Time, Icon::Clock, "TIME_BATTLE", "rule_time", nullptr},
        {DeathMatch, Icon::Skull, "DEATH_MATCH", "rule_death_match", "goal_death_match"},
        {TillNumberScore, Icon::Star, "NUMBER_SCORE", "rule_score", "goal_score"},
        {TillNumberKills, Icon::Swords, "NUMBER_KILLS", "rule_kills", "goal_kills"},
        {FirstReachTarget, Icon::Flag, "mode_bridge", "rule_bridge", "goal_bridge"},
        {CollectItems, Icon::Gift, "mode_gifts", "rule_gifts", nullptr},
        {Halloween, Icon::Flame, "halloween_title", "halloween_briefing", nullptr},
        {Sandbox, Icon::People, "SANDBOX", "rule_sandbox", nullptr},
    };
    // The search leaves out the last entry, and a failed search returns the end it was given,
    // which is that entry. Sandbox must therefore stay last: Time stops at the first card, a mode
    // without one lands on Sandbox.
    return *std::ranges::find(kCards, std::end(kCards) - 1, mode, &ModeCard::mode);
}

}  // namespace content
