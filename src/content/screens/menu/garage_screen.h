#pragma once

#include "content/screens/kit/kit.h"
#include "game/garage/menu/ui_controller.h"
#include "game/garage/upgrades/car_settings_ui.h"

namespace content {

/// The garage's tabs with their pages, and the action button. It becomes the menu's car list. Returns the column at the
/// right of the first page, for cards that announce something.
Node AddGarageScreen(Node area, game::UIController& menu, game::CarSettingsUIController& tuning);

}  // namespace content
