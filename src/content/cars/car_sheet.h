#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "content/cars/car_model.h"
#include "content/cars/car_skins.h"
#include "content/sounds/car_sounds.h"
#include "game/vehicle/data/car_so.h"

namespace content {

enum class Drive { Front, Rear, All };

/// One file of assets/cars.
struct CarSheet {
    game::CarSOPtr data;

    EngineVoice voice = EngineVoice::Four;
    float torque = 0;  ///< N m.
    float maxRpm = 0;
    bool turbo = false;
    std::vector<float> gears;
    float mainRatio = 0;
    Drive drive = Drive::Front;
    float mass = 0;  ///< Kilograms.
    float grip = 1;  ///< Scales the tyres' friction.
    float deformationStrength = 0;
    float deformationDamageMultiplyer = 0;

    std::vector<CarSkin> skins;
    /// Builds the model when it is first asked for. All cars of a kind share it.
    std::function<const CarModel&()> model;
};

/// Every car, in the garage's order. Throws, naming the file, when a sheet is broken.
const std::vector<CarSheet>& CarSheets();
/// Throws for an unknown name.
const CarSheet& CarSheetOf(std::string_view assetName);

}  // namespace content
