#pragma once

#include "content/screens/kit/kit.h"

namespace game {
class NetworckMenuEventHandler;
}

namespace content {

/// The room before its level: map, mode, seats and the button that starts. It gives `flow`, which must have its
/// lobby, the UiMultiplayer and the player lines.
Dialog AddRoomScreen(Node parent, game::NetworckMenuEventHandler& flow);

}  // namespace content
