#pragma once

#include "content/screens/kit/kit.h"
#include "game/game_shell/bank.h"

namespace content {

/// Shows a balance, and follows it.
Widget<ui::Image> AddBalanceChip(Node parent, game::Currency currency);

}  // namespace content
