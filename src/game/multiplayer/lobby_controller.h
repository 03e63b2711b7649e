#pragma once

#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "game/multiplayer/network_manager.h"

namespace game {

class ObjectPool;
class RoomItem;

/// The lobby screen: the map and mode that the player has chosen, and for free play the list of open rooms.
class LobbyController : public engine::Component {
public:
    static constexpr const char* _roomItemPoolKey = "RoomItem";
    static constexpr const char* _roomItemCreateRoomPoolKey = "RoomItemCreateRoom";
    static constexpr float kRowPitch = 110;

    /// After each choice of a map or a mode.
    static inline engine::Event<Scenes, game::CompetitionType> OnClick;

    // Set by the template.
    Scenes _selectedScene = Scenes::None;
    game::CompetitionType _competitionType = game::CompetitionType::None;
    engine::Ref<engine::SceneObject> _searchRoomButton;  ///< Shown for every mode but free play.
    engine::Ref<engine::SceneObject> _roomsPanel;        ///< Shown for free play.
    engine::Ref<engine::ui::Box> _roomItemRoot;
    engine::Ref<ObjectPool> _pool;
    std::vector<Scenes> _multiplayerScenes{Scenes::WAR, Scenes::Arena, Scenes::BlockPress};

    Scenes SelectedScene() const { return _selectedScene; }
    game::CompetitionType CompetitionType() const { return _competitionType; }
    bool IsFreePlay() const { return _competitionType == game::CompetitionType::Sandbox; }
    const NetworkManager::RoomList& LastRoomInfoList() const { return _lastRoonInfo; }
    bool IsListed(const std::string& roomName) const;

    void SetScene(Scenes scene) { _selectedScene = scene; }
    void SetCompetitionType(game::CompetitionType type);
    /// Free play has a lobby of its own.
    void JoinLobbyOfMode() const;

private:
    void OnEnable() override;
    void OnStart() override;

    void SceneButtonMultiplayer_OnClick(Scenes scene);
    void CompetitionTypeMultiplayer_OnClick(game::CompetitionType type);
    void ShowChoice();
    void ListRooms(const NetworkManager::RoomList& rooms);
    engine::Ref<RoomItem> TakeRow(const char* tag) const;

    NetworkManager::RoomList _lastRoonInfo;
    std::vector<engine::Ref<RoomItem>> _spawnedRoomItems;
};

/// A map's button in the lobby.
class SceneButtonMultiplayer : public engine::Component, public engine::ui::PointerHandler {
public:
    static inline engine::Event<Scenes> OnClick;

    // Set by the template.
    Scenes _scene = Scenes::None;
    engine::Event<> OnClickEvent;

    Scenes Scene() const { return _scene; }
    void OnPointerClick(const engine::ui::Pointer&) override;
};

/// A mode's button in the lobby.
class CompetitionTypeMultiplayer : public engine::Component, public engine::ui::PointerHandler {
public:
    static inline engine::Event<game::CompetitionType> OnClick;

    // Set by the template.
    game::CompetitionType _competitionType = game::CompetitionType::None;
    engine::Ref<engine::ui::Image> _image;
    engine::Color _defaultColor = engine::kWhite;
    engine::Color _selectedColor = engine::kWhite;

    game::CompetitionType CompetitionType() const { return _competitionType; }
    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool selected);
    void OnPointerClick(const engine::ui::Pointer&) override { OnClick.Raise(_competitionType); }

private:
    void OnEnable() override;

    bool _isSelected = false;
};

/// Switches other objects as the lobby is shown.
class LobbyPanel : public engine::Component {
public:
    // Set by the template.
    std::vector<engine::Ref<engine::SceneObject>> _objToDisable;
    std::vector<engine::Ref<engine::SceneObject>> _objToEnable;
    engine::Event<> OnShown;

private:
    void OnEnable() override;
};

}  // namespace game
