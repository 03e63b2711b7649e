#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace game {

/// Shows the object growing from nothing, shrinks it again in as many seconds, and hides it.
inline engine::Tween PopUp(engine::SceneObject& object, float seconds) {
    engine::Tween::KillAllOf(object);
    object.SetLocalScale(engine::Vec3{0});
    object.SetActive(true);
    return engine::Tween::Scale(object, engine::Vec3{1}, seconds)
        .SetLoops(2, engine::LoopMode::Yoyo)
        .OnComplete([&object] { object.SetActive(false); });
}

}  // namespace game
