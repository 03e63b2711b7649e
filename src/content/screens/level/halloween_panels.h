#pragma once

#include "content/levels/level.h"

namespace content {

/// The pumpkin event's competition, with its counter, pop-up, tow countdown and end panel.
void AddHalloweenPanels(const Level& level, float minutes);

}  // namespace content
