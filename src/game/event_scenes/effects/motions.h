#pragma once

#include <vector>

#include "engine/navigation/nav_agent.h"
#include "engine/scene/scene_object.h"

/// Components that each make one small movement.
namespace game {

/// Spins about the world's z axis.
class RotateObjectSimpleZ : public engine::Component {
public:
    float speed = 1;  ///< Hundredths of a radian in each frame, however long that is.

private:
    void OnFrame() override;
};

/// Spins about its own axes.
class EndlessIndependentRotation : public engine::Component {
public:
    engine::Vec3 _rotationSpeed;  ///< Euler degrees a second.

private:
    void OnFrame() override;
};

/// Carries an object from one place to another, over and over.
class TransformMover : public engine::Component {
public:
    engine::Ref<engine::SceneObject> objectToMove;
    engine::Ref<engine::SceneObject> from;
    engine::Ref<engine::SceneObject> to;
    float timeToMove = 1;  ///< Seconds.

private:
    void OnFrame() override;
};

/// Beats twice in two seconds, rests, and beats again.
class Pulsing : public engine::Component {
public:
    engine::Vec3 _targetScale{1};
    float _delay = 1;            ///< Seconds of rest.
    bool _delayOnStart = false;  ///< It begins with the rest.

private:
    void OnStart() override;
};

/// Keeps its offset from its parent along the world's axes, however the parent turns.
class LockPosition : public engine::Component {
private:
    void OnCreate() override { offset = Object().LocalPosition(); }
    void OnFrame() override { Object().SetPosition(Object().Parent()->Position() + offset); }

    engine::Vec3 offset;
};

/// Has an agent follow an object.
class NavTest : public engine::Component {
public:
    engine::Ref<engine::NavAgent> meshAgent;
    engine::Ref<engine::SceneObject> target;

private:
    void OnFrame() override { meshAgent->SetDestination(target->Position()); }
};

/// Glides in to its place each time it is shown.
class CarAnimation : public engine::Component {
public:
    engine::Vec3 finalPosition;

private:
    void OnCreate() override { initialPosition = Object().Position(); }
    void OnFrame() override { Object().SetPosition(engine::Lerp(Object().Position(), finalPosition, 0.1f)); }
    void OnDisable() override { Object().SetPosition(initialPosition); }

    engine::Vec3 initialPosition;
};

namespace Missiles {

/// A billboard.
class FaceCamera : public engine::Component {
private:
    void OnLateFrame() override;
};

/// A billboard that hovers over a target.
class FaceCameraFrezeRotation : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _target;
    float _offset = 2;  ///< Metres above the target.

private:
    void OnStart() override { _defaultY = Object().Position().y; }
    void OnLateFrame() override;

    float _defaultY = 2;  ///< Where it stays while it is lower than the target.
};

}  // namespace Missiles

namespace ToggleObjects {

class ToggleObjects : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> objects;

    /// Shows those that are hidden, and hides the others.
    void Toggle();
};

}  // namespace ToggleObjects

}  // namespace game
