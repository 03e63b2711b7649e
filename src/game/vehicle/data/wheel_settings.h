#pragma once

#include <memory>

#include "engine/physics/wheel_collider.h"

namespace game {

/// One friction curve of a tyre, as it is stored.
struct WheelColliderConfig {
    float extremumSlip = 0;
    float extremumValue = 0;
    float asymptoteSlip = 0;
    float asymptoteValue = 0;
    float stiffness = 1;
};

/// A kind of tyre. It gives the curves their shape; their stiffness comes from the ground.
struct OneWheelSettingSO {
    WheelColliderConfig _forwardFriction;
    WheelColliderConfig _sidewaysFriction;

    engine::FrictionCurve GetForward(engine::FrictionCurve curve) const {
        return ConvertToCurve(_forwardFriction, curve);
    }
    engine::FrictionCurve GetSideways(engine::FrictionCurve curve) const {
        return ConvertToCurve(_sidewaysFriction, curve);
    }

    static engine::FrictionCurve ConvertToCurve(const WheelColliderConfig& config, engine::FrictionCurve curve) {
        return {config.extremumSlip, config.extremumValue, config.asymptoteSlip, config.asymptoteValue,
                curve.stiffness};
    }
};

using WheelSettingPtr = std::shared_ptr<const OneWheelSettingSO>;

}  // namespace game
