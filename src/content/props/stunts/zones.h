#pragma once

#include "content/props/structures.h"

namespace content {

/// An empty object to build something in.
engine::SceneObject& AddRig(engine::SceneObject& parent, std::string name, const Place& place);
/// An object that notices what enters a box round it.
engine::SceneObject& AddZone(engine::SceneObject& parent, std::string name, const Place& centre,
                             const engine::Vec3& size);
/// A text of the tables that hangs over the ground, turned to the camera, until a car has driven under it.
void AddHint(engine::SceneObject& parent, const engine::Vec3& place, const std::string& key);
/// An arrow that points down at its origin, and throbs.
engine::SceneObject& AddPointer(engine::SceneObject& parent, const engine::Vec3& place, const engine::Color& color);

}  // namespace content
