#pragma once

#include "content/screens/kit/kit.h"

namespace content {

/// The modes, and beside them the maps of a random match or the rooms of free play. Its root holds the
/// LobbyController.
Dialog AddLobbyScreen(Node parent);

}  // namespace content
