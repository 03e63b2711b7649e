#pragma once

#include "content/props/prop.h"

namespace content {

/// A cargo aeroplane that heads along -z, with two more behind it. `sill` is the middle of its tail door, level with
/// the floor of its hold. They hang still among passing clouds until a car drives out. Returns where the car stands.
engine::Vec3 AddCargoFlight(engine::Scene& scene, const engine::Vec3& sill);

}  // namespace content
