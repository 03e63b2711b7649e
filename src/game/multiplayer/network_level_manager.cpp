/*
 * Opens a level for online play and passes car announcements both ways. OpenLevel runs at the
 * start: offline it only takes the loading screen down, while online it waits for the connection,
 * settles the nickname and then reveals the level. SandSpawnEvent sends the player's own car to
 * the others, and OnEvent gives their announcements to the roster. A countdown runs beside all
 * this and closes the connection if no room is entered in time.
 */
#include "game/multiplayer/network_level_manager.h"

#include "engine/core/log.h"
#include "game/battle/roster/car_manager.h"
#include "game/game_shell/loading/loading_screen.h"
#include "game/game_shell/var_static.h"
#include "game/garage/paint/material_saver.h"
#include "game/multiplayer/network_manager.h"
#include "game/multiplayer/panels/nickname_warning.h"
#include "game/multiplayer/player_name_saver.h"
#include "game/multiplayer/raise_event_sender.h"
#include "game/multiplayer/room_nickname.h"
#include "game/vehicle/data/car_so.h"
#include "game/vehicle/drive/car_controller.h"
#include "game/vehicle/hud/car_labels.h"
#include "platform/realtime/network_view.h"
#include "platform/realtime/realtime.h"

namespace game {

using namespace engine;
using platform::Realtime;

namespace {

bool IsInRoom() { return Realtime::Client().InRoom(); }

}  // namespace

void NetworkLevelManager::OnCreate() {
    // The level may have come while a new nickname was typed but not confirmed, and the room knows the old one.
    if (VarStatic::Multyplayer) PlayerNameSaver::SetName(Realtime::Client().Nickname());
}

void NetworkLevelManager::OnEnable() {
    Listen(Realtime::Client().OnEvent, &NetworkLevelManager::OnEvent);
    Listen(NetworkManager::OnDisconnectedRoom, [this] { _carManager->CheckCarsOnDisconnected(); });
}

void NetworkLevelManager::OnEvent(const platform::RoomEvent& event) {
    if (event.code == EventType::SPAWN_PLAYER) SpawnPlayerEventHandler(event);
}

void NetworkLevelManager::SpawnPlayerEventHandler(const platform::RoomEvent& event) {
    _carManager->SpawnRequest(event);
}

Routine NetworkLevelManager::OpenLevel() {
    constexpr double kKeepAliveSeconds = 120;
    constexpr float kJoinTimeout = 20;
    if (!VarStatic::Multyplayer) {
        LoadingScreen::SetActiveLoadingScreen(false);
        co_return;
    }
    Realtime::Client().SetKeepAlive(kKeepAliveSeconds);
    Realtime::SetSceneSync(true);
    // The wait below has no limit of its own, so the countdown has to be running before it;
    // otherwise a connection that never gets ready would leave the loading screen up for good.
    StartDisconnectTimer(kJoinTimeout);

    co_await Until([] { return Realtime::Client().IsReady(); });
    RenameToRandom();
    co_await Seconds(0.5f);
    LoadingScreen::SetActiveLoadingScreen(false);
    co_await Seconds(0.5f);
    if (_banner) _banner->SetActive(true);
}

void NetworkLevelManager::StartDisconnectTimer(float time) {
    // A second call starts the countdown afresh, and the earlier one can no longer close the
    // connection.
    StopDisconnectTimer();
    timeoutCoroutine = After(Seconds(time), NetworkManager::CloseConnection);
    // Entering the room stops the countdown before the event is raised. With the 20 seconds from
    // OpenLevel, a player who gets in after 5 stays connected.
    After(Until(IsInRoom), [this] {
        StopDisconnectTimer();
        OnConnectedAndReady.Raise();
    });
}

Routine NetworkLevelManager::SandSpawnEvent(Ref<CarController> carController) {
    const Ref<platform::NetworkView> view = carController->NetworkView();
    if (!view) {
        Log::Error("The player's car has no network view");
        co_return;
    }
    // A view id of 0 means that none has been given yet. The id travels in the announcement, so it
    // must exist before the payload is put together.
    if (view->ViewId() == 0 && !view->AllocateViewId()) Log::Error("CAN'T ALLOCATE VIEW ID FOR SPAWN!");

    const SceneObject& car = carController->Object();
    const platform::Payload announcement{car.Position(),
                                         carController->CarScriptableObject().AssetName,
                                         view->ViewId(),
                                         Realtime::Client().Nickname(),
                                         car.Get<MaterialSaver>()->GetColorEncode(),
                                         MaterialSaver::TextureID()};
    co_await Until(IsInRoom);
    // The sender is left out because its car already stands here; its own OnEvent would otherwise
    // ask the roster for it again.
    RaiseEventSender::SendRequest(EventType::SPAWN_PLAYER, announcement, platform::Receivers::Others,
                                  platform::Caching::AddToRoomCache);
}

void NetworkLevelManager::ChangeName(const std::string& newName) {
    RoomNickname::Adopt(newName);
    RenameToRandom();
    const CarController& car = *CarManager::Player();
    // The name is read back instead of using `newName`, because RenameToRandom may just have added
    // a code to it.
    car.Nickname()->SetName(PlayerNameSaver::GetPlayerName());
    RaiseEventSender::SendRequest(EventType::UPDATE_NICKNAME_IN_LEVEL,
                                  {car.NetworkView()->ViewId(), PlayerNameSaver::GetPlayerName()});
}

void NetworkLevelManager::RenameToRandom() {
    if (const auto oldName = RoomNickname::ResolveClash()) {
        _nicknameWarningLevel->ShowPanel(PlayerNameSaver::GetPlayerName(), *oldName);
    }
}

}  // namespace game
