#pragma once

namespace engine {
class Scene;
}

namespace content {

/// "Menu": where the player is between levels.
void BuildMenuScene(engine::Scene& scene);

}  // namespace content
