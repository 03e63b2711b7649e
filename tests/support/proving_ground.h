#pragma once

#include <gtest/gtest.h>

#include "app/game.h"
#include "game/vehicle/damage/car_health.h"
#include "game/vehicle/damage/vehicle_damage_controller.h"
#include "game/vehicle/drive/car_controller.h"
#include "tests/support/frames.h"
#include "tests/support/temp_folder.h"

namespace test {

inline constexpr float kKph = 1 / 3.6f;

/// Real cars on a wide flat ground, with a wall across it. No error may be logged, unless the test says so.
class ProvingGround : public testing::Test {
protected:
    static constexpr float kWallZ = 900;

    ProvingGround();
    ~ProvingGround() override;

    /// A car that has settled on its springs, and obeys `Controls`.
    static game::CarController& AddCar(std::string_view asset = "vaz2109", engine::Vec3 position = {});
    static game::ControlValues& Controls(game::CarController& car);
    /// The player's input, camera and dashboard, bound to the car.
    static engine::SceneObject& AddRig(game::CarController& car);
    /// Rolls the car into the wall at that speed, and waits for the dust to settle.
    static void Crash(game::CarController& car, float speed, float yaw = 0);

    int expectedErrors = 0;

private:
    TempFolder _folder;
    app::Game _game;
};

}  // namespace test
