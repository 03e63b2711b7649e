#pragma once

#include <string>

#include "engine/core/ref.h"
#include "game/game_shell/scenes/scenes.h"

namespace engine {
class SceneObject;
}

namespace game {

/// What one scene tells the next. It lasts for the run and is never stored.
struct VarStatic {
    /// The level is a battle: bots are spawned and the competition runs.
    static inline bool SpawnBot = false;
    /// The game is connected to the multiplayer service.
    static inline bool Multyplayer = false;
    /// The scene of the last level card that was tapped, and its name.
    static inline Scenes NextScene = Scenes::None;
    static inline std::string MenuNextSceneStr;
    /// The catapult whose trigger the player entered last.
    static inline int nCatapults = 0;
    /// The falling plane of the last cloud trigger.
    static inline engine::Ref<engine::SceneObject> planeDel;
};

}  // namespace game
