#pragma once

#include "engine/scene/scene_object.h"

namespace game {

/// Switches the menu's panels.
class UIController : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> _lobbyPanel;
    engine::Ref<engine::SceneObject> _roomPanel;
    engine::Ref<engine::SceneObject> _levelList;

    /// Without a network it only says so.
    void OpenLobbyPanel();
    void OpenRoomPanel();
    void OpenLevelPanel();
};

}  // namespace game
