#pragma once

#include <vector>

#include "content/cars/car_model.h"
#include "game/vehicle/data/wheel_settings.h"

namespace game {
class VehicleController;
}

namespace content {

struct RunningGear {
    float mass = 1000;  ///< Kilograms, of the whole vehicle.
    float grip = 1;
};

/// A tyre that holds `forwardGrip` g in a straight line, and about nine tenths of `sidewaysGrip` in a bend.
game::WheelSettingPtr Tyre(float forwardGrip, float sidewaysGrip);

/// Gives a vehicle its body, its centre of mass, and sprung and braked wheels that neither drive nor steer.
void AddRunningGear(game::VehicleController& vehicle, const std::vector<CarWheel>& wheels, const RunningGear& gear);

}  // namespace content
