#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace game {

/// A trigger that lifts a car 3 km into the sky and lets it fall.
class InSky : public engine::Component {
public:
    // Set by the template.
    engine::Template Nevada;                      ///< Made where the fall begins.
    engine::Ref<engine::SceneObject> delNevada;   ///< The ground that is left behind.
    engine::Ref<engine::SceneObject> PanelClose;  ///< Covers the screen during the lift; optional.

private:
    void OnTriggerBegin(engine::Collider& other) override;
    engine::Routine HoldStraight();

    engine::Ref<engine::RigidBody> rgPlayer;  ///< The car that is being held.
};

/// A layer of cloud that, high enough up, puts a landing place and the next layer under the car that falls through it.
class ColliderCloud : public engine::Component {
public:
    // Set by the template.
    engine::Template cloud;
    engine::Template plane;

private:
    void OnTriggerBegin(engine::Collider& other) override;

    bool flag = false;  ///< It has been entered.
};

}  // namespace game
