#pragma once

#include "content/props/prop.h"
#include "content/screens/level/hud.h"

/// The rides of the stunt park.
namespace content {

/// Each is driven onto at its origin, along +z up to its stop. A button on the HUD then throws the car back some 100 m.
void AddCatapults(const Scenery& scenery, const Hud& hud, const Places& places);
/// A deck of `size` that shuttles between two places of its top, at `speed` m/s.
void AddMovingPlatform(const Scenery& scenery, const engine::Vec3& from, const engine::Vec3& to,
                       const engine::Vec2& size, float speed);
/// 210 m long about x, with a loop in the middle. It is only to be looked at.
Prop RollerCoaster();

}  // namespace content
