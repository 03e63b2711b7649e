#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

/// The simplest spawner: puts the chosen car at a random start, outside any roster.
class CarModel : public engine::Component {
public:
    // Set by the template.
    std::vector<engine::Ref<engine::SceneObject>> StartPositions;  ///< Left empty, the objects tagged "Respawn".

private:
    void OnCreate() override;
};

}  // namespace game
