#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "game/game_shell/scenes/scenes.h"
#include "platform/realtime/room.h"

namespace game {

/// A row of the lobby's list: an open room, or the offer to make one on a map.
class RoomItem : public engine::Component {
public:
    // Set by the template. A row may leave out any of them.
    engine::Ref<engine::ui::Label> _roomNameText;
    engine::Ref<engine::ui::Label> _roomSceneText;
    engine::Ref<engine::ui::Label> _playerCountText;
    engine::Ref<engine::SceneObject> _lock;

    /// An online map's title, in the player's language, as its card has it; empty for any other scene.
    static std::string MapTitle(Scenes scene);

    const platform::RoomInfo& RoomInfo() const { return _roomInfo; }
    Scenes Scene() const { return _scene; }
    const std::string& RoomName() const { return _roomName; }

    void SetRoomInfo(const platform::RoomInfo& roomInfo);
    void SetName(const std::string& newName);
    void SetScene(Scenes scene);

private:
    void OnEnable() override;

    platform::RoomInfo _roomInfo;
    Scenes _scene = Scenes::None;
    std::string _roomName;
};

enum class MultiplayerEvent { None, Create, Join, JoinOrCreate, OpenCreateRoomPanel, CreatenRun };

/// A button that asks the menu's network flow for a room.
class MultiplayerEventButton : public engine::Component, public engine::ui::PointerHandler {
public:
    static inline engine::Event<MultiplayerEvent, engine::Ref<RoomItem>> OnClick;

    // Set by the template.
    MultiplayerEvent _multiplayerEvent = MultiplayerEvent::None;
    engine::Ref<RoomItem> _roomItem;  ///< For the events that are about a row.

    void OnPointerClick(const engine::ui::Pointer&) override { OnClick.Raise(_multiplayerEvent, _roomItem); }
};

}  // namespace game
