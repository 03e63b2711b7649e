#pragma once

#include "engine/render/light.h"

namespace game {

class VehicleController;

/// Keeps the blob shadow of its object on the ground while the vehicle above it jumps or rolls.
class GroundShadow : public engine::Component {
private:
    void OnCreate() override;
    void OnLateFrame() override;

    engine::Ref<VehicleController> _vehicle;
    engine::Ref<engine::BlobShadow> _blob;
    engine::Vec3 _restPosition;
};

}  // namespace game
