#pragma once

#include <map>
#include <string_view>

#include "content/cars/model/car_parts.h"

namespace content {

/// What can be bolted to a car, by the names that sheets list under "extras".
using Extras = std::map<std::string_view, void (*)(const CarShape&, CarParts&)>;

Extras RoadExtras();
/// For pickups and lorries.
Extras WorkExtras();
/// For the cars of the pumpkin event.
Extras WildExtras();

// Places to bolt things to. `forward` and `back` run from 0 to 1 along the panel.
engine::Vec3 OnBonnet(const CarShape& shape, float forward, float across);
engine::Vec3 OnRoof(const CarShape& shape, float back, float across);
/// At the height of the bed's sides.
engine::Vec3 OnBed(const CarShape& shape, float back, float across);

/// Extrudes an outline of (z, y) across the car.
void AddSection(MeshBuilder& mesh, const engine::Vec3& at, const Outline& outline, float width);
void AddSpike(MeshBuilder& mesh, const engine::Vec3& root, const engine::Vec3& reach);

}  // namespace content
