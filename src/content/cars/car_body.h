#pragma once

#include "content/cars/car_model.h"
#include "engine/scene/scene_object.h"

namespace game {
class CarController;
class VehicleDamageController;
}  // namespace game

namespace content {

/// Hangs a model's pieces and hulls on a car that has its wheels, each with the way in which it breaks.
void AddCarBody(game::CarController& car, game::VehicleDamageController& damage, const CarModel& model);

/// Makes the mesh on `object` a lamp of the kind that `role` names.
void FitLamp(engine::SceneObject& object, CarRole role);

}  // namespace content
