#pragma once

#include "content/props/prop.h"

/// Small things. All but the tyre stack lie loose; set a prop's mass to 0 to fix it.
namespace content {

Prop TrafficCone();
Prop Barrel(const engine::Color& color);
Prop Crate(float size = 1.2f, const engine::Color& color = tint::kWood);
/// A beach ball to push about.
Prop Ball(float radius, const engine::Color& color);
/// 1.3 m across and as high, with every second tyre painted.
Prop TyreStack(const engine::Color& paint = engine::kWhite);

/// For things of that size, in a pile with `rows` at its foot, along x.
Places Pyramid(int rows, const engine::Vec2& size);

}  // namespace content
