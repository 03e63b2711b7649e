#pragma once

#include "engine/physics/collider.h"
#include "game/vehicle/drive/car_controller.h"

namespace game {

/// Empty for scenery, and for any body that is no car.
inline engine::Ref<CarController> CarOf(engine::Ref<engine::RigidBody> body) {
    return body ? body->Object().Get<CarController>() : nullptr;
}

}  // namespace game
