/*
 * Fills a lobby row from a room's data, or from a name and scene set singly, and skips the labels
 * that the row doesn't have.
 */
#include "game/multiplayer/panels/room_item.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/framework/localization/localization_manager.h"
#include "game/multiplayer/room_extension.h"

namespace game {

std::string RoomItem::MapTitle(Scenes scene) {
    constexpr Scenes _scenesAlias[]{Scenes::Arena, Scenes::WAR, Scenes::BlockPress};
    // Arena gets its localized title, while Menu or None gives an empty one.
    if (std::ranges::count(_scenesAlias, scene) == 0) return "";
    return LocalizationManager::GetString(TitleKeyOf(scene));
}

// Looks the title up again at each enabling, so a row that was never given a scene shows none.
void RoomItem::OnEnable() { SetScene(_scene); }

void RoomItem::SetRoomInfo(const platform::RoomInfo& roomInfo) {
    _roomInfo = roomInfo;
    SetName(roomInfo.name);
    SetScene(RoomExtension::GetLevel(roomInfo));
    if (_playerCountText) _playerCountText->SetText(fmt::format("{}/{}", roomInfo.playerCount, roomInfo.maxPlayers));
    if (_lock) _lock->SetActive(!RoomExtension::GetPassword(roomInfo).empty());
}

void RoomItem::SetName(const std::string& newName) {
    _roomName = newName;
    if (_roomNameText) _roomNameText->SetText(newName);
}

void RoomItem::SetScene(Scenes scene) {
    _scene = scene;
    if (_roomSceneText) _roomSceneText->SetText(MapTitle(scene));
}

}  // namespace game
