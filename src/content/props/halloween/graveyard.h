#pragma once

#include "content/props/prop.h"

/// What stands in and round the graveyard. Fronts face -z.
namespace content {

/// Three kinds of headstone, which cars knock over.
std::vector<Prop> Headstones();
/// A small temple with a green light inside.
Prop Crypt();
/// A spire of 46 m over a nave with lit windows.
Prop Chapel();
/// A stretch of `length` along x: railings on a low wall, with a pier and its lantern at one end. It is solid far
/// higher than it looks.
Prop Railings(float length);
/// A lantern on a crooked post.
Prop Lantern(const engine::Color& glow);
/// A sheet that hangs in the air round its origin.
Prop Ghost();
/// A flock that circles its origin when it is turned.
Prop Bats(float radius);
/// Round its origin, and clear of the fog.
Prop Moon(float radius);

}  // namespace content
