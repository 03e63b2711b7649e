/*
 * Handles leaving the level and pausing it, each with a separate path for online play. Offline
 * both act at once; online the garage button goes through the room's disconnection, and the pause
 * button only flips its own flag and panel.
 */
#include "game/battle/hud/level_buttons.h"

#include "game/framework/core/key_listener.h"
#include "game/framework/core/pause_manager.h"
#include "game/framework/views/dialogue_panel.h"
#include "game/game_shell/extensions/set_active.h"
#include "game/game_shell/scenes/scene_loader.h"
#include "game/game_shell/var_static.h"
#include "game/multiplayer/network_manager.h"
#include "platform/realtime/realtime.h"

namespace game {

using namespace engine;
using platform::Realtime;

void GarageButton::OnEnable() {
    Listen(NetworkManager::OnDisconnectedRoom, [this] { SceneLoader::SwitchToScene(_targetScene); });
}

void GarageButton::OnPointerClick(const ui::Pointer&) {
    // Inside a room the click just closes the connection; the listener set in OnEnable switches
    // the scene once the room is left.
    if (VarStatic::Multyplayer && Realtime::Client().InRoom()) return NetworkManager::CloseConnection();
    SceneLoader::SwitchToScene(_targetScene);
}

namespace battle {

void PauseButton::OnCreate() {
    if (!VarStatic::Multyplayer) return;
    // The offline panel works the same two objects, so it is switched off before this class takes
    // them over.
    _panel->SetEnabled(false);
    SetAvtivePausePanel();
    KeyListener::OnKeyPressed().Add(this, [this](Key key) {
        if (key == Key::Escape) Toggle();
    });
}

void PauseButton::Toggle() {
    if (!VarStatic::Multyplayer) return PauseManager::TogglePause();
    _isPaused = !_isPaused;
    SetAvtivePausePanel();
    OnSetPauseMultiplayer.Raise(_isPaused);
}

void PauseButton::SetAvtivePausePanel() {
    _pausePanel->SetLocalScale(Vec3{1});
    _pausePanel->SetActive(_isPaused);
    _fader->SetActive(_isPaused);
    SetAllActive(_objToEnable, true);
    SetAllActive(_objToDisable, false);
}

}  // namespace battle
}  // namespace game
