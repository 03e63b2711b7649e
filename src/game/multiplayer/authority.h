#pragma once

#include "game/game_shell/var_static.h"
#include "platform/realtime/realtime.h"

namespace game {

/// Whether this game decides for what all players share: offline always, online as the master of a room.
inline bool HasAuthority() { return !VarStatic::Multyplayer || platform::Realtime::Client().IsMaster(); }

}  // namespace game
