/*
 * When a marked object starts, logs its name, the active scene and the comment as an error, then
 * deactivates it.
 */
#include "game/framework/core/object_retirement.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace game {

void ObsoletedPrefabComponent::OnStart() {
    engine::Log::Error("Game object {} on scene {} are obsoleted: {}", Object().Name(),
                       engine::World::ActiveScene().Name(), comment);
    Object().SetActive(false);
}

}  // namespace game
