#pragma once

#include "engine/physics/joint.h"
#include "game/event_scenes/effects/stroke.h"

namespace game {

/// A moving platform. Offline it rests while it is both far away and out of sight; online the master moves it.
class MoveRB : public Stroke {
private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnBecameVisible() override { isActive = true; }
    void OnBecameInvisible() override;

    CameraWatch _camera;
};

/// A motor-driven hinged prop that hangs still, wherever it is, while it is out of sight.
class HIngeJointVisibleHandler : public engine::Component {
private:
    void OnCreate() override;
    void OnFrame() override;
    void OnBecameVisible() override { Activate(); }
    void OnBecameInvisible() override { Deactivate(); }
    void Activate();
    void Deactivate();

    engine::Ref<engine::HingeJoint> joint;
    engine::Ref<engine::RigidBody> rb;
    engine::Vec3 lastVelocity;
    engine::Vec3 lastAngularVelocity;
    bool isActive = false;
    CameraWatch _camera;
};

}  // namespace game
