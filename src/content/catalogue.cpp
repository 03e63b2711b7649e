/*
 * Hands the engine and the game their content: settings, texts, sounds, cars and service templates
 * first, then the four fixed scenes, then one scene for each level. Scenes go in as build
 * functions, which are not called here.
 */
#include "content/catalogue.h"

#include "content/cars/cars.h"
#include "content/levels/levels.h"
#include "content/project_settings.h"
#include "content/screens/awards_scene.h"
#include "content/screens/menu/menu_scene.h"
#include "content/screens/service_templates.h"
#include "content/screens/title_screen.h"
#include "content/sounds/game_sounds.h"
#include "engine/scene/world.h"
#include "game/multiplayer/room_extension.h"

namespace content {

using namespace engine;

namespace {

struct SceneEntry {
    const char* name;
    void (*build)(Scene&);
};

/// In the order of their build indices. The levels follow.
constexpr SceneEntry kScenes[]{
    {"InitScene", BuildInitScene},
    {"MainMenu", BuildTitleScene},
    {"Menu", BuildMenuScene},
    {"Awards", BuildAwardsScene},
};

}  // namespace

void RegisterContent() {
    RegisterProjectSettings();
    RegisterTexts();
    RegisterSounds();
    RegisterCars();
    RegisterServiceTemplates();
    for (const SceneEntry& scene : kScenes) World::RegisterScene(scene.name, scene.build);
    // The list outlives this call, so it is emptied first. Otherwise a second registration would
    // add each online level twice.
    game::RoomExtension::OnlineLevels.clear();
    for (const LevelInfo& level : Levels()) {
        World::RegisterScene(level.Name(), level.build);
        if (level.online) game::RoomExtension::OnlineLevels.push_back(level.scene);
    }
}

}  // namespace content
