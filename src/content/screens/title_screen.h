#pragma once

namespace engine {
class Scene;
}

namespace content {

/// "InitScene": what lives for the whole run, behind a blank screen.
void BuildInitScene(engine::Scene& scene);
/// "MainMenu": the game's name, on the way to the menu.
void BuildTitleScene(engine::Scene& scene);

}  // namespace content
