#pragma once

#include <span>

#include "engine/scene/scene_object.h"

namespace game {

/// Switches those of the objects that still exist.
inline void SetAllActive(std::span<const engine::Ref<engine::SceneObject>> objects, bool active) {
    for (const engine::Ref<engine::SceneObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace game
