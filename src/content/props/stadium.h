#pragma once

#include "content/props/prop.h"

namespace content {

inline constexpr float kStadiumWallHeight = 6.4f;
inline constexpr float kStadiumRoofHeight = 27;

/// A round wall of that inner radius about the origin, with full stands, a roof, flags and floodlights behind it. A
/// flat of the wall faces each axis.
void AddStadium(const Scenery& scenery, float radius, const engine::Color& first, const engine::Color& second);

/// A golden cup on a plinth, 10 m high.
Prop Trophy();
/// An airship 44 m long, flying toward +x.
Prop Blimp(const engine::Color& color);
/// A burning hoop to jump through along z, with its middle so high.
Prop FireHoop(float radius, float height);

}  // namespace content
