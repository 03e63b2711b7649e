#pragma once

#include "content/props/prop.h"

/// Machines that wreck cars. Each is driven into along its +z.
namespace content {

/// Swings across a lane 16 m wide, from `startAngle` degrees off the vertical.
void AddHammer(const Scenery& scenery, const Place& place, float startAngle);
/// A boom that circles at bumper height, `speed` degrees a second.
void AddSweeper(const Scenery& scenery, const Place& place, float reach, float speed);
/// Stamps on a square of 7 m, at `speed` m/s.
void AddStampingPress(const Scenery& scenery, const Place& place, float speed);
/// Toothed rollers that no car survives.
void AddShredder(const Scenery& scenery, const Place& place);
/// A block of honeycomb, 14 m wide, that keeps every dent. Its face is at the origin.
void AddSoftWall(const Scenery& scenery, const Place& place);

}  // namespace content
