/*
 * Puts the online screens together under one node and connects them to the menu.
 * NetworckMenuEventHandler is the hub: it is given the lobby, the dialogues and the menu, and the
 * close buttons call it. The order of the steps matters, because later ones read fields that
 * earlier ones have filled in.
 */
#include "content/screens/online/online_screens.h"

#include "content/screens/online/lobby_screen.h"
#include "content/screens/online/online_dialogs.h"
#include "content/screens/online/room_screen.h"
#include "game/garage/menu/ui_controller.h"
#include "game/multiplayer/connection_guards.h"
#include "game/multiplayer/lobby_controller.h"
#include "game/multiplayer/networck_menu_event_handler.h"
#include "game/multiplayer/panels/create_room_panel.h"
#include "game/multiplayer/panels/enter_password_panel.h"
#include "game/multiplayer/panels/nickname_warning.h"
#include "game/multiplayer/raise_event_sender.h"

namespace content {

using namespace game;

void AddOnlineScreens(Node screen, UIController& menu) {
    const Node root = AddNode(screen, "OnlineScreens");
    root.Add<NetworkManager>();
    root.Add<RaiseEventSender>();
    auto& flow = root.Add<NetworckMenuEventHandler>();
    flow._uIController = menu;

    const Dialog lobby = AddLobbyScreen(root);
    // Fetches the controller that AddLobbyScreen put on the root; the password dialogue below
    // dereferences it.
    flow._lobbyController = lobby.root.Object().Get<LobbyController>();
    flow._createRoomPanel = AddCreateRoomDialog(lobby.root);
    flow._passwordPanel = AddPasswordDialog(lobby.root, *flow._lobbyController);
    auto& opening = lobby.root.Add<LobbyPanel>();
    opening._objToDisable = {flow._createRoomPanel->Object(), flow._passwordPanel->Object()};
    // Joining is tied to the lobby being shown, so building the screen hidden does not ask for it.
    opening.OnShown.Add(&flow, &NetworckMenuEventHandler::JoinLobby);
    lobby.close.OnClick(&flow, &NetworckMenuEventHandler::CloseConnection)
        .OnClick(&menu, &UIController::OpenLevelPanel);
    menu._lobbyPanel = lobby.root.Hidden();

    const Dialog room = AddRoomScreen(root, flow);
    // Leaving a room leads back to the lobby, whereas closing the lobby leads to the levels.
    room.close.OnClick(&flow, &NetworckMenuEventHandler::CloseConnection).OnClick(&menu, &UIController::OpenLobbyPanel);
    menu._roomPanel = room.root.Hidden();

    auto& warning = root.Add<NicknameWarning>();
    warning._handler = flow;
    // Fills in warning._warningPanel, so it has to come before the list of panels below.
    AddNicknameDialog(root, warning);

    auto& watch = root.Add<MultiplayerConnection>();
    watch._multiplyerPanels = {lobby.root, room.root, warning._warningPanel};
    // Copied now, so the caller must have set the menu's level list already.
    watch._levelList = menu._levelList;
    AddErrorDialog(root);
}

}  // namespace content
