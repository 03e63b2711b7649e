#pragma once

#include "engine/scene/scene_object.h"

namespace game {

/// Gives the body on its object a centre of mass.
class SetCOMRB : public engine::Component {
public:
    // Set by the template.
    engine::Vec3 ComPos;

private:
    void OnStart() override;
};

/// Keeps its object facing another: a damper, a drive shaft.
class LookAtComponent : public engine::Component {
public:
    enum class Direction { up, down, left, right, forward, back };

    // Set by the template.
    engine::Ref<engine::SceneObject> LookAtTransform;
    Direction UpWorld = Direction::up;

private:
    void OnFrame() override;
};

}  // namespace game
