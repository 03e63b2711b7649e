#pragma once

#include "content/screens/kit/kit.h"
#include "game/garage/menu/ui_controller.h"

namespace content {

/// The level strip with its mode wheel, hidden. It becomes the menu's level list.
Node AddLevelScreen(Node screen, game::UIController& menu);

}  // namespace content
