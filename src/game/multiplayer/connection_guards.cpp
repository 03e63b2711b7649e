#include "game/multiplayer/connection_guards.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/game_shell/extensions/set_active.h"
#include "game/game_shell/loading/loading_screen.h"
#include "game/game_shell/scenes/scene_loader.h"
#include "game/game_shell/var_static.h"
#include "game/multiplayer/network_manager.h"
#include "game/multiplayer/panels/error_panel.h"
#include "platform/device/device.h"
#include "platform/realtime/realtime.h"

namespace game {

using namespace engine;
using namespace platform;

namespace {

RealtimeClient& Client() { return Realtime::Client(); }

bool MayPass(DisconnectCause cause) {
    using enum DisconnectCause;
    constexpr std::array kPassing{Exception,
                                  ServerTimeout,
                                  ClientTimeout,
                                  DisconnectByServerLogic,
                                  DisconnectByServerReasonUnknown,
                                  AuthenticationTicketExpired};
    return std::ranges::count(kPassing, cause) > 0;
}

}  // namespace

void DisconnectsRecovery::OnEnable() {
    inRoom = Client().InRoom();
    Listen(Client().OnDisconnected, &DisconnectsRecovery::OnDisconnected);
    Listen(Client().OnRoomJoined, [this] {
        inRoom = true;
        if (std::exchange(rejoinCalled, false)) Log::Info("Rejoin successful");
    });
    Listen(Client().OnJoinFailed, [this] { rejoinCalled = false; });
    Listen(Client().OnRoomLeft, [this] { inRoom = false; });
    Listen(Client().OnConnected, [this] {
        if (std::exchange(reconnectCalled, false)) Log::Info("Reconnect successful");
    });
}

void DisconnectsRecovery::OnDisconnected(DisconnectCause cause) {
    Log::Info("OnDisconnected(cause={}) ClientState={} PeerState={}", NameOf(cause), NameOf(Client().State()),
              Client().IsConnected() ? "Connected" : "Disconnected");
    ReportFailedRecovery(cause);
    if (MayPass(cause)) Recover();
    inRoom = false;
    previousDisconnectCause = cause;

    ErrorPanel::SaveErrorMassage(std::string{NameOf(cause)});
    if (!SceneLoader::IsLoadingLevel()) SceneLoader::SwitchToScene(Scenes::Menu);
}

void DisconnectsRecovery::ReportFailedRecovery(DisconnectCause cause) {
    const bool wasRejoin = std::exchange(rejoinCalled, false);
    if (!wasRejoin && !std::exchange(reconnectCalled, false)) return;
    Log::Error("{} failed, client disconnected, causes; prev.:{} current:{}", wasRejoin ? "Rejoin" : "Reconnect",
               NameOf(previousDisconnectCause), NameOf(cause));
}

void DisconnectsRecovery::Recover() {
    if (inRoom) {
        Log::Info("Calling ReconnectAndRejoin");
        rejoinCalled = Client().ReconnectAndRejoin();
        if (rejoinCalled) return;
        Log::Warning("The way back to the room is lost");
    }
    Log::Info("Calling Reconnect");
    reconnectCalled = Client().Reconnect();
    if (!reconnectCalled) Log::Info("The client stays disconnected");
}

void MultiplayerConnection::OnEnable() {
    Listen(Client().OnDisconnected, [this](DisconnectCause cause) {
        if (cause != DisconnectCause::DisconnectByClientLogic) GiveUp(std::string{NameOf(cause)});
    });
}

void MultiplayerConnection::OnFrame() {
    if (!Client().IsConnected()) return;
    if (_timer < _timeCheckConnection) {
        _timer += Clock::Delta();
        return;
    }
    _timer = 0;
    if (!Device::IsReachable()) GiveUp("NO INTERNET");
}

void MultiplayerConnection::GiveUp(const std::string& errorKey) {
    NetworkManager::CloseConnection();
    LoadingScreen::SetActiveLoadingScreen(false);
    SetAllActive(_multiplyerPanels, false);
    _levelList->SetActive(true);
    ErrorPanel::Show(errorKey);
}

void MultiplayerMasterController::OnApplicationFocus(bool focused) {
    if (focused || !VarStatic::Multyplayer || !Client().IsMaster()) return;
    const Room& room = Client().CurrentRoom();
    const auto heir = std::ranges::find_if(room.players, [&](const RoomPlayer& p) { return p.number != room.master; });
    if (heir != room.players.end()) Client().SetMaster(heir->number);
}

}  // namespace game
