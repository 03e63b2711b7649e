#pragma once

#include "content/props/prop.h"

/// A steelworks. What has a front shows it toward -z. All of it stands in the melt, and none of it is solid.
namespace content {

/// A square of glowing steel under a drifting crust, with its surface at its origin.
Prop Melt(float size);
/// 45 m high, with an open hearth.
Prop BlastFurnace();
Prop Chimney(float height);
/// A long shed with a saw-tooth roof and lit windows.
Prop Mill(const engine::Color& walls);
/// A lattice bridge along x on two towers, with its underside at `height`.
Prop Gantry(float span, float height);
/// A giant ladle under a crane, which pours into the melt for ever.
void AddLadle(const Scenery& scenery, const Place& place);

}  // namespace content
