#pragma once

#include "engine/physics/joint.h"

namespace game {

/// Tames a loose body that a collision flings: any jump in its speed leaves it slow. Never for a car.
class RigidbodyVelocityCompressor : public engine::Component {
public:
    // Set by the template.
    float maxSpeedDiffClamp = 5;  ///< m/s: the change within a step that counts as a jump, and the speed after it.

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    engine::Ref<engine::RigidBody> rigidbody;
    float lastVelocitySpeed = 0;
};

/// Lifts its hinge's anchor a little as another body gathers speed.
class HingeJointDistance : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::RigidBody> _mainRB;
    bool _log = false;  ///< Writes how hard the hinge works, each step.

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    engine::Ref<engine::HingeJoint> _joint;
};

}  // namespace game
