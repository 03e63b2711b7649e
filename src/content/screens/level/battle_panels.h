#pragma once

#include "content/screens/kit/kit.h"

namespace game {
class GameController;
}

namespace content {

/// A reminder of what wins the chosen mode, for those that have no timer.
void AddGoalChip(Node column);
/// The table of cars and the countdown, during which `play` is hidden.
void AddStartPanels(Node screen, Node play);
/// Hidden. It names the player's place, and leads on to the awards.
Node AddEndPanel(Node screen, game::GameController& controller);

}  // namespace content
