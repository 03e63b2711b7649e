#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/vehicle/vehicle_layers.h"

namespace game {

/// The root object of the car that a collider belongs to; empty when it is no part of a car.
inline engine::Ref<engine::SceneObject> TaggedCar(const engine::Collider& collider) {
    engine::SceneObject& root = collider.Object().Root();
    return root.HasTag(kCarTag) ? &root : nullptr;
}

}  // namespace game
