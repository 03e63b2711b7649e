/*
 * Declares the one call that fills a scene with the arena.
 */
#pragma once

#include "engine/scene/scene.h"

namespace content {

void BuildArena(engine::Scene& scene);

}  // namespace content
