#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

/// A model that falls to pieces when a car enters its trigger.
class Destruction : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> _fullGO;                  ///< The intact model.
    std::vector<engine::Ref<engine::SceneObject>> _listParts;  ///< Inactive until then.

    int i = 0;  ///< How often it was broken.

private:
    void OnTriggerBegin(engine::Collider& other) override;
};

/// A stack of crates that the first car to enter its trigger scatters, weightless for a moment.
class GravityOff : public engine::Component {
public:
    // Set by the template.
    float _gravityOffDelay = 1;  ///< Seconds of real time.
    float _velocityScaler = 1;   ///< Newtons for each metre from the car and each m/s of its speed.

private:
    void OnTriggerBegin(engine::Collider& other) override;

    bool _isBroken = false;
};

}  // namespace game
