/*
 * Names the vehicle and detection layers and switches off the collisions that detection boxes and
 * loose parts must not have.
 */
#include "game/vehicle/vehicle_layers.h"

#include "engine/physics/physics.h"

namespace game {

using namespace engine;

void SetUpVehicleLayers() {
    Layers::SetName(kVehicleLayer, "Vehicle");
    Layers::SetName(kDetectionLayer, "Detection");
    // The loop reaches the detection layer itself too, so the boxes of two cars ignore each other.
    for (int layer = 0; layer < kLayerCount; ++layer) Physics::SetLayersCollide(kDetectionLayer, layer, false);
    Physics::SetLayersCollide(kDebrisLayer, kVehicleLayer, false);
    Physics::SetLayersCollide(kDebrisLayer, kDebrisLayer, false);
}

}  // namespace game
