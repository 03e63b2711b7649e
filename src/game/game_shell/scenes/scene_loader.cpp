#include "game/game_shell/scenes/scene_loader.h"

#include "engine/scene/world.h"

namespace game {
namespace {

engine::Event<Scenes, Scenes> sceneLoaded;

void World_OnActiveSceneChanged(const std::string& from, engine::Scene& to) {
    sceneLoaded.Raise(Utils::ToEnum<Scenes>(from), Utils::ToEnum<Scenes>(to.Name()));
}

}  // namespace

engine::Event<Scenes, Scenes>& SceneLoader::OnSceneLoaded() {
    engine::World::OnActiveSceneChanged.Add(&World_OnActiveSceneChanged);
    return sceneLoaded;
}

}  // namespace game
