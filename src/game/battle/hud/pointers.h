#pragma once

#include "engine/ui/box.h"

namespace engine {
class RigidBody;
}

namespace game {

/// Turns its object so that the arrow under it points to the gift, while that is off screen.
class UIArrowHelper : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> _arrowRect;

private:
    void OnCreate() override;
    void OnFrame() override;
    void GiftSpawner_OnAppear(engine::RigidBody& gift, engine::SceneObject& point);

    engine::Ref<engine::SceneObject> _target;
};

/// Grows a marker with its distance from the camera, so that it stays in sight.
class UIAngularSize : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ui::Box> _canvas;
    float _minDistance = 20;  ///< Nearer than this it keeps its size.
    float _maxDistance = 200;
    float _minSize = 2;
    float _maxSize = 20;
    float _startY = 3.54f;  ///< The height of its lower edge.

private:
    void OnFrame() override;
};

}  // namespace game
