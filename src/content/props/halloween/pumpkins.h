#pragma once

#include "content/props/prop.h"
#include "game/event_scenes/halloween/pumpkin_spawn.h"
#include "game/game_shell/pool/object_pool.h"

namespace content {

/// Round its origin, with a lit face on each of `faces` sides, the first toward -z.
Prop JackOLantern(float radius, const engine::Color& rind, const engine::Color& candle, int faces = 2);

/// A patch of light on the ground.
Prop LightPool(float radius, const engine::Color& color);

/// The pumpkins that pay, and the arrow that leads to them.
game::Vantor::Halloween::PumpkinSpawn& AddPumpkins(engine::Scene& scene, const std::vector<engine::Vec3>& places);

/// The effects that those ask the level's pool for.
std::vector<game::ObjectPool::Pool> PumpkinEffectPools();

}  // namespace content
