#pragma once

#include "content/levels/level.h"

namespace content {

/// The clock, the count of mannequins and the result of the run, with the rules behind them.
void AddMannequinPanels(const Level& level);

}  // namespace content
