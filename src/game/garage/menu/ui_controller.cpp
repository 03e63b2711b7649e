#include "game/garage/menu/ui_controller.h"

#include "game/multiplayer/panels/error_panel.h"
#include "game/services/analytics/analytics_manager.h"
#include "platform/device/device.h"

namespace game {

void UIController::OpenLobbyPanel() {
    if (!platform::Device::IsReachable()) return ErrorPanel::Show("NO INTERNET");
    AnalyticsManager::Log("LogScreen", "OpenMuliplayerUi");
    _levelList->SetActive(false);
    _roomPanel->SetActive(false);
    _lobbyPanel->SetActive(true);
}

void UIController::OpenRoomPanel() {
    _lobbyPanel->SetActive(false);
    _levelList->SetActive(false);
    _roomPanel->SetActive(true);
}

void UIController::OpenLevelPanel() {
    _lobbyPanel->SetActive(false);
    _roomPanel->SetActive(false);
    _levelList->SetActive(true);
}

}  // namespace game
