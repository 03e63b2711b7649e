#pragma once

#include "content/cars/car_sheet.h"

namespace game {
class CarController;
struct CarDriftModeSettingsSO;
}  // namespace game

namespace content {

/// Sets the engine, gearbox and steering of a car that has its wheels.
void TuneCar(game::CarController& car, const CarSheet& sheet);

/// For a drift track's `CarDriftModeActivator`, and its drifting computer car.
game::CarDriftModeSettingsSO DriftTuning();

}  // namespace content
