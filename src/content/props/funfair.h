#pragma once

#include <span>

#include "content/props/prop.h"

/// What stands in an amusement park.
namespace content {

/// 56 m high, seen along z. It turns slowly, and its cabins stay level.
void AddFerrisWheel(const Scenery& scenery, const Place& place, std::span<const engine::Color> colors);
/// A round tent with white and coloured stripes.
Prop Marquee(float radius, const engine::Color& color);
/// A fountain 16 m across.
Prop Fountain();
/// A bunch on strings. Not solid.
Prop Balloons(std::span<const engine::Color> colors);
/// A round bed 7 m across, which cars drive through.
Prop FlowerBed(const engine::Color& first, const engine::Color& second);
/// It lies loose.
Prop Bench();

}  // namespace content
