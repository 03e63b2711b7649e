/*
 * Deals with lost connections and with a room master who turns away from the game. After a loss in
 * a room, the recovery tries to regain the seat until a deadline, then saves an error and returns
 * to the menu. Its flags carry the state from one client event to the next, since the outcome of
 * each try arrives as a later event. The connection guard instead closes the connection and goes
 * back to the level list in the same scene.
 */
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
#include "platform/realtime/relay/relay_limits.h"

namespace game {

using namespace engine;
using namespace platform;

namespace {

RealtimeClient& Client() { return Realtime::Client(); }

// Causes after which another try to connect is made. With the others, the recovery gives up at
// once.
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

/// As long as the relay keeps the seat of a player whose connection was lost, counted from about when it noticed.
const double kRejoinPatience = RelayLimits{}.keptSeatWindow;

}  // namespace

void DisconnectsRecovery::OnEnable() {
    // The room may have been joined before this component was enabled, in which case no join event
    // will tell it.
    inRoom = Client().InRoom();
    Listen(Client().OnDisconnected, &DisconnectsRecovery::OnDisconnected);
    Listen(Client().OnRoomJoined, &DisconnectsRecovery::OnRejoined);
    Listen(Client().OnJoinFailed, [this] {
        rejoinCalled = false;
        // The relay has given the seat up, or the room is gone.
        if (_rejoinDeadline) GiveUp("Rejoin_failed");
    });
    Listen(Client().OnRoomLeft, [this] { inRoom = false; });
    Listen(Client().OnConnected, [this] {
        if (std::exchange(reconnectCalled, false)) Log::Info("Reconnect successful");
    });
}

void DisconnectsRecovery::OnFrame() {
    // Unscaled time lets the wait run out even while game time is slowed or stopped.
    if (_rejoinDeadline && Clock::PreciseUnscaledTime() > *_rejoinDeadline) GiveUp(_lostCause);
}

void DisconnectsRecovery::OnDisconnected(DisconnectCause cause) {
    Log::Info("OnDisconnected(cause={}) ClientState={} PeerState={}", NameOf(cause), NameOf(Client().State()),
              Client().IsConnected() ? "Connected" : "Disconnected");
    // While the network is still down, each try to connect fails in its turn.
    if (_rejoinDeadline && Client().ReconnectAndRejoin()) return Log::Info("Calling ReconnectAndRejoin again");
    // Must run before Recover and before the cause is overwritten: it clears the flags of the
    // previous try, which Recover sets anew, and logs the previous cause.
    ReportFailedRecovery(cause);
    // Taken before inRoom is cleared below. A wait that is already running rules out a new one, so
    // repeated failures cannot push the deadline back.
    const bool mayRejoin = MayPass(cause) && inRoom && !_rejoinDeadline;
    if (MayPass(cause)) Recover();
    inRoom = false;
    previousDisconnectCause = cause;
    // A plain Reconnect does not lead back to the room, so that case falls through to GiveUp.
    if (mayRejoin && rejoinCalled) {
        _lostCause = NameOf(cause);
        return SetRejoining(true);
    }
    // If a wait was running, the player is told what first broke the connection, not how the last
    // try failed.
    GiveUp(_rejoinDeadline ? _lostCause : std::string{NameOf(cause)});
}

void DisconnectsRecovery::OnRejoined() {
    inRoom = true;
    if (std::exchange(rejoinCalled, false)) Log::Info("Rejoin successful");
    SetRejoining(false);
}

// Ends the wait first, or OnFrame would give up again on each later frame. The message is saved
// rather than shown because the scene is about to change.
void DisconnectsRecovery::GiveUp(const std::string& errorKey) {
    SetRejoining(false);
    ErrorPanel::SaveErrorMassage(errorKey);
    if (!SceneLoader::IsLoadingLevel()) SceneLoader::SwitchToScene(Scenes::Menu);
}

// Deadline and notice change together here, so the notice is visible just while a wait runs.
// Passing true again would restart the full patience.
void DisconnectsRecovery::SetRejoining(bool rejoining) {
    _rejoinDeadline = rejoining ? std::optional(Clock::PreciseUnscaledTime() + kRejoinPatience) : std::nullopt;
    if (_rejoinNotice) _rejoinNotice->SetActive(rejoining);
}

// A rejoin is checked first, and then reconnectCalled is left as it is. When neither kind of try
// was under way, nothing is logged.
void DisconnectsRecovery::ReportFailedRecovery(DisconnectCause cause) {
    const bool wasRejoin = std::exchange(rejoinCalled, false);
    if (!wasRejoin && !std::exchange(reconnectCalled, false)) return;
    Log::Error("{} failed, client disconnected, causes; prev.:{} current:{}", wasRejoin ? "Rejoin" : "Reconnect",
               NameOf(previousDisconnectCause), NameOf(cause));
}

void DisconnectsRecovery::Recover() {
    if (inRoom) {
        Log::Info("Calling ReconnectAndRejoin");
        // True means just that the try has begun. OnRoomJoined, OnJoinFailed or another
        // OnDisconnected brings its outcome.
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
        // A disconnect that the game itself asked for is no error, so it leaves the panels alone.
        if (cause != DisconnectCause::DisconnectByClientLogic) GiveUp(std::string{NameOf(cause)});
    });
    // A room that waits for a master who has gone elsewhere would wait for ever.
    Listen(Realtime::OnSceneRefused, [this](const std::string&) { GiveUp("Room_master_elsewhere"); });
}

void MultiplayerConnection::OnFrame() {
    if (!Client().IsConnected()) return;
    // Spreads the reachability checks out to about one per _timeCheckConnection seconds. The time
    // counts only while connected, and a disconnect does not reset it.
    if (_timer < _timeCheckConnection) {
        _timer += Clock::Delta();
        return;
    }
    _timer = 0;
    if (!Device::IsReachable()) GiveUp("NO INTERNET");
}

// The scene stays, so the level list is brought back first and the error is shown at once.
void MultiplayerConnection::GiveUp(const std::string& errorKey) {
    NetworkManager::CloseConnection();
    LoadingScreen::SetActiveLoadingScreen(false);
    SetAllActive(_multiplyerPanels, false);
    _levelList->SetActive(true);
    ErrorPanel::Show(errorKey);
}

// The master decides for all players, and a game without focus may stop running. The role goes to
// the first other player in the list: with players 4 and 7 and master 4, it goes to 7. A master
// who is alone keeps it, and regaining focus does not take it back.
void MultiplayerMasterController::OnApplicationFocus(bool focused) {
    if (focused || !VarStatic::Multyplayer || !Client().IsMaster()) return;
    const Room& room = Client().CurrentRoom();
    const auto heir = std::ranges::find_if(room.players, [&](const RoomPlayer& p) { return p.number != room.master; });
    if (heir != room.players.end()) Client().SetMaster(heir->number);
}

}  // namespace game
