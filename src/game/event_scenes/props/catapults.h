#pragma once

#include <vector>

#include "engine/physics/joint.h"
#include "engine/scene/scene_object.h"

namespace game {

/// A level's catapults. The start button, or its key, fires the one that the player has driven onto last.
class Catapults : public engine::Component {
public:
    // Set by the template.
    std::vector<engine::Ref<engine::HingeJoint>> hj;
    std::vector<engine::Ref<engine::SceneObject>> Trigger;  ///< In the order of `hj`.
    engine::Ref<engine::SceneObject> butStart;

    void StartMotor();

private:
    void OnFrame() override;
    engine::Routine Throw();
};

/// The trigger on one catapult, which offers the start button.
class OnOffButStartCat : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> butStart;
    int nCatapults = 0;  ///< Its place in `Catapults::hj`.

private:
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;
};

}  // namespace game
