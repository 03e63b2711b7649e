#pragma once

#include "content/props/landscape.h"

/// What is driven on and along. Whatever follows a path is modelled in the level's own space, so it needs no place; a
/// path that ends where it began is a loop.
namespace content {

/// Rises toward +z from its origin, the middle of its low edge. `size` is width, height and length; `curve` runs from
/// 0, a wedge, to 1, a kicker that begins level.
Prop Ramp(const engine::Vec3& size, const engine::Color& color, float curve = 0.5f);
/// A hump with a flat top of `deck` metres about its origin, taken along z from either side. `size` is as for a ramp.
Prop TableTop(const engine::Vec3& size, float deck, const engine::Color& color);

struct RoadSettings {
    float width = 10;
    Soil soil = soil::kAsphalt;
    /// Metres that its solid sides reach down. At 0 it is only painted on the level ground below.
    float thickness = 0;
    bool lines = true;
    bool kerbs = false;  ///< Red and white.
};

Prop Road(const Path& path, const RoadSettings& settings = {});

/// Concrete, a metre high, in the two colours by turns.
Prop Barrier(const Path& path, const engine::Color& first = engine::kWhite,
             const engine::Color& second = engine::Color::Hex(0xE5483C));
/// A steel rail on posts.
Prop GuardRail(const Path& path);
Prop Wall(const Path& path, float height, float thickness, Surface surface, const engine::Color& color);
/// Keeps cars in. It is 2 m thick and reaches 10 m under the path.
Prop UnseenWall(const Path& path, float height = 40);

}  // namespace content
