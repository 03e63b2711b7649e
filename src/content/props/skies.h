#pragma once

#include "engine/render/environment.h"

namespace content {

enum class Sky { Noon, Morning, LateAfternoon, Desert, Sunset, Winter, Night };

/// Sets the level's light and air, in which one sees `sight` metres. The result may be changed further.
engine::Environment& SetSky(Sky sky, float sight = 700);

}  // namespace content
