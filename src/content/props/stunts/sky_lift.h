#pragma once

#include "content/props/prop.h"
#include "content/screens/level/hud.h"

namespace content {

/// A launch pad that sends the car on it 3 km up, to fall through layers of cloud and onto the decks that hang between
/// them. It works once.
void AddSkyLift(const Scenery& scenery, const Hud& hud, const engine::Vec3& place);

/// About 26 m high, from its basket at the origin. Not solid.
Prop HotAirBalloon(const engine::Color& first, const engine::Color& second = engine::kWhite);

}  // namespace content
