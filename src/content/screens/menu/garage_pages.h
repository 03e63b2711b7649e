#pragma once

#include "content/screens/kit/kit.h"
#include "game/garage/cars/car_selection.h"
#include "game/garage/menu/ui_controller.h"
#include "game/garage/paint/skin_ui_controller.h"
#include "game/garage/upgrades/car_settings_ui.h"

namespace content {

/// The height above the bottom edge that the tabs and the action button take.
inline constexpr float kGarageFooter = 168;
/// The depth under the top edge that the name and the balances take.
inline constexpr float kGarageHeader = 132;
/// Of the car strip, and of the paint shop in its place.
inline constexpr float kGarageStripHeight = 184;

// The pages of the garage's tabs. Their rules must hear of every car that is chosen, so they go on `rules`, which is
// always active.

/// The car strip and its arrows.
Node AddCarsPage(Node parent, game::CarSelection& selection);
/// The name and ratings of the chosen car.
Node AddCarRatings(Node parent, engine::SceneObject& rules, game::CarSettingsUIController& tuning);
/// Upgrades and four-wheel drive, hidden.
Node AddTuningPage(Node parent, engine::SceneObject& rules, game::CarSettingsUIController& tuning);
/// The palette and the skins, hidden.
Node AddPaintPage(Node parent, game::SkinUiController& skins);

}  // namespace content
