#pragma once

#include "content/props/prop.h"
#include "content/screens/kit/kit.h"

/// Buildings and street furniture. What has a front is read by someone who looks along its +z.
namespace content {

/// A flat-roofed block with a row of windows to each storey.
Prop Building(const engine::Vec3& size, const engine::Color& walls, bool windowsLit = false);
/// With a gabled roof, whose ridge runs along z; `size` is up to the eaves.
Prop House(const engine::Vec3& size, const engine::Color& walls, const engine::Color& roof);
/// 54 m high, in white and `bands`.
Prop Lighthouse(const engine::Color& bands);
/// 2.5 m wide, 2.6 m high and 6 m long.
Prop Container(const engine::Color& color);
/// On a pole 7 m high.
Prop Flag(const engine::Color& color);
/// 7 m high, with its arm toward +z. It glows, but lights nothing.
Prop StreetLamp(const engine::Color& glow = engine::Color::Hex(0xFFF2C4));
/// A mast with a bank of lamps that look down toward -z.
Prop Floodlight(float height);

/// Words on a surface of `parent`, `size` metres wide and high.
void AddLettering(engine::SceneObject& parent, const Words& words, const Place& centre, const engine::Vec2& size,
                  const engine::Color& color = engine::kWhite);
/// A board on two posts.
engine::SceneObject& AddSign(const Scenery& scenery, const Place& place, const Words& words, const engine::Color& color,
                             float width = 6);
/// An arch to drive through, with a chequered band and words on both sides.
engine::SceneObject& AddGate(const Scenery& scenery, const Place& place, const Words& words, const engine::Color& color,
                             float width = 16);

}  // namespace content
