#pragma once

#include "engine/scene/scene_object.h"

namespace game::battle {

/// Keeps the player's car over the level while it falls from the sky.
class World : public engine::Component {
public:
    // Set by the template.
    float _minYStopCheckDistance = 500;  ///< The heights between which it watches.
    float _maxYCheckDistance = 1500;
    float _min = -400;  ///< The square, in x and z, that the car must stay over.
    float _max = 400;
    engine::Vec2 _defaultPos;  ///< The x and z that it is put back to.

    static bool IsInRange(float value, float min, float max) { return value >= min && value <= max; }

private:
    void OnFrame() override;
};

}  // namespace game::battle
