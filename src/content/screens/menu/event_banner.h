#pragma once

#include "content/screens/kit/kit.h"
#include "game/garage/menu/ui_controller.h"

namespace content {

/// A card that invites to the pumpkin event now and then, and leads to the levels.
void AddEventBanner(Node column, game::UIController& menu);

}  // namespace content
