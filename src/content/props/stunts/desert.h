#pragma once

#include "content/props/prop.h"

namespace content {

/// A flat-topped rock in layers, about 80 m high and 110 m across its scree.
Prop Mesa(const engine::Color& color, int seed = 1);
/// About 5 m high.
Prop Cactus();

}  // namespace content
