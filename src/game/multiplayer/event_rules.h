#pragma once

#include "platform/realtime/room.h"

namespace game {

/// Whether an event has its code's payload, with finite numbers, and comes from a player who may send it. Every event
/// passes here before any receiver sees it; one that fails is dropped with a warning.
///
/// So a receiver reads `event.data.Get<T>(i)` without fear, and need only check what it alone knows: an index
/// (`event.data.IndexInto`) or a name.
bool IsLegitimate(const platform::RoomEvent& event);

}  // namespace game
