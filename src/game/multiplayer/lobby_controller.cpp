/*
 * Holds the lobby's choice of map and mode and draws the open free-play rooms as pooled rows.
 * Clicks on the map and mode buttons arrive through static events, change the choice and end in
 * ShowChoice, which passes it on through the controller's own OnClick. Room lists, both the cached
 * one and those that come later, go through ListRooms, which keeps the whole list and shows only
 * part of it.
 */
#include "game/multiplayer/lobby_controller.h"

#include "engine/core/log.h"
#include "game/game_shell/extensions/set_active.h"
#include "game/game_shell/pool/object_pool.h"
#include "game/game_shell/save_manager.h"
#include "game/multiplayer/panels/room_item.h"
#include "game/multiplayer/room_extension.h"

namespace game {

using namespace engine;
using platform::RoomInfo;

void LobbyController::OnEnable() {
    Listen(SceneButtonMultiplayer::OnClick, &LobbyController::SceneButtonMultiplayer_OnClick);
    Listen(CompetitionTypeMultiplayer::OnClick, &LobbyController::CompetitionTypeMultiplayer_OnClick);
    Listen(NetworkManager::OnUpdateRoomList, &LobbyController::ListRooms);
    // The event tells only of lists still to come, so the cached one fills the screen until then.
    ListRooms(NetworkManager::cashedRoomList);
    ShowChoice();
}

void LobbyController::OnStart() {
    for (const Scenes scene : _multiplayerScenes) {
        const Ref<RoomItem> row = TakeRow(_roomItemCreateRoomPoolKey);
        if (!row) return;
        row->Object().SetName("Create" + ToString(scene));
        row->SetScene(scene);
        row->SetName(NetworkManager::GenerateName());
    }
}

bool LobbyController::IsListed(const std::string& roomName) const {
    // Rooms that ListRooms leaves undrawn count as well, as the list is kept before it is
    // filtered.
    return std::ranges::count(_lastRoonInfo, roomName, &RoomInfo::name) > 0;
}

void LobbyController::SetCompetitionType(game::CompetitionType type) {
    SaveManager::SetCompetitionType(type);
    _competitionType = type;
}

void LobbyController::JoinLobbyOfMode() const {
    NetworkManager::JoinLobby(IsFreePlay() ? NetworkManager::defaultLobby : NetworkManager::customLobby);
}

void LobbyController::SceneButtonMultiplayer_OnClick(Scenes scene) {
    _selectedScene = scene;
    if (scene == Scenes::Gift) SetCompetitionType(game::CompetitionType::CollectItems);
    if (scene == Scenes::BlockBattle) SetCompetitionType(game::CompetitionType::FirstReachTarget);
    ListRooms(_lastRoonInfo);
    ShowChoice();
}

void LobbyController::CompetitionTypeMultiplayer_OnClick(game::CompetitionType type) {
    SetCompetitionType(type);
    JoinLobbyOfMode();
    ShowChoice();
}

void LobbyController::ShowChoice() {
    _roomsPanel->SetActive(IsFreePlay());
    _searchRoomButton->SetActive(!IsFreePlay());
    OnClick.Raise(_selectedScene, _competitionType);
}

void LobbyController::ListRooms(const NetworkManager::RoomList& rooms) {
    // The rows that OnStart makes, one for each of the three default maps; the two must change
    // together.
    constexpr int kCreateRows = 3;
    // A click on a map passes this very member, so the line must bear a self-assignment.
    _lastRoonInfo = rooms;
    for (const Ref<RoomItem>& row : std::exchange(_spawnedRoomItems, {})) row->Object().SetActive(false);

    for (const RoomInfo& room : _lastRoonInfo) {
        const bool isFreePlay = RoomExtension::GetCompetitionType(room) == ToString(game::CompetitionType::Sandbox);
        if (room.playerCount == 0 || !isFreePlay) continue;
        const Ref<RoomItem> row = TakeRow(_roomItemPoolKey);
        if (!row) return;
        row->SetRoomInfo(room);
        _spawnedRoomItems.push_back(row);
    }
    // The create rows are not in _spawnedRoomItems, so they are added: two listed rooms give (2 +
    // 3) * 110 = 550.
    const float height = static_cast<float>(_spawnedRoomItems.size() + kCreateRows) * kRowPitch;
    _roomItemRoot->SetSizeDelta({_roomItemRoot->SizeDelta().x, height});
}

Ref<RoomItem> LobbyController::TakeRow(const char* tag) const {
    const Ref<SceneObject> object = _pool->SpawnFromPool(tag, _roomItemRoot->Object());
    if (!object) return {};
    object->SetLocalScale(Vec3{1});
    // Moved to the end, so that rows stand in the order in which they were taken.
    object->SetSiblingIndex(_roomItemRoot->Object().ChildCount() - 1);
    const Ref<RoomItem> row = object->Get<RoomItem>();
    if (!row) Log::Error("RoomItem is null");
    return row;
}

void SceneButtonMultiplayer::OnPointerClick(const ui::Pointer&) {
    OnClickEvent.Raise();
    OnClick.Raise(_scene);
}

void CompetitionTypeMultiplayer::OnEnable() {
    // Every mode button hears the clicks on all of them, so one lights up as the others go out.
    Listen(OnClick, [this](game::CompetitionType type) { SetSelected(type == _competitionType); });
}

void CompetitionTypeMultiplayer::SetSelected(bool selected) {
    _isSelected = selected;
    _image->color = selected ? _selectedColor : _defaultColor;
}

void LobbyPanel::OnEnable() {
    // Disabling comes first, so an object in both lists ends up enabled.
    SetAllActive(_objToDisable, false);
    SetAllActive(_objToEnable, true);
    OnShown.Raise();
}

}  // namespace game
