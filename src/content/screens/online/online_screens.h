#pragma once

#include "content/screens/kit/kit.h"

namespace game {
class UIController;
}

namespace content {

/// All of online play in the menu: the lobby and the room, which it gives to `menu`, their dialogues, and the error
/// panel. They cover what `screen` already holds. The lobby connects as it is shown; `menu` must have its level list.
void AddOnlineScreens(Node screen, game::UIController& menu);

}  // namespace content
