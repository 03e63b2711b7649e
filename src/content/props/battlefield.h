#pragma once

#include "content/props/prop.h"

/// What a war leaves behind. Each seed gives another shape, and all reach into the ground, so they may stand on slopes.
namespace content {

/// The roofless shell of a house: three broken walls with empty windows, open toward -z.
Prop Ruin(const engine::Vec3& size, const engine::Color& plaster, int seed);
/// A clock tower 30 m high on four piers, between which a car passes.
Prop ClockTower(const engine::Color& plaster);
Prop TankWreck(const engine::Color& color);
Prop Watchtower();
/// Three crossed girders, which lie loose.
Prop TankTrap();
/// A curved breastwork 7 m wide.
Prop Sandbags();
/// A column of smoke that rises for ever.
void AddSmokeColumn(engine::SceneObject& parent, const engine::Vec3& position);

}  // namespace content
