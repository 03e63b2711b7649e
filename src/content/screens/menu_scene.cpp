/*
 * Builds the menu scene: a camera with the listener, an object for the services, and one screen
 * that holds the level list, the online screens and the settings dialogue. UIController sits on
 * the screen and is handed its panels as they are made. Buttons are wired to components that
 * already exist, so the quit menu and the settings come before the corner buttons that open them.
 */
#include "content/screens/menu_scene.h"

#include "content/screens/online/online_screens.h"
#include "content/screens/settings_screen.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/scene/scene.h"
#include "game/framework/views/quit_menu.h"
#include "game/game_shell/settings/settings_manager.h"
#include "game/garage/menu/quality_setter.h"
#include "game/garage/menu/ui_controller.h"
#include "game/services/analytics/player_statistic_analytics.h"

namespace content {

using namespace engine;
using namespace game;

void BuildMenuScene(Scene& scene) {
    // The environment is shared state, reset so that settings from an earlier scene do not carry
    // over.
    Environment::Current() = {};
    SceneObject& camera = scene.Add("Main Camera", {0, 1.6f, -6});
    camera.Add<Camera>();
    camera.Add<AudioListener>();

    SceneObject& services = scene.Add("Services");
    services.Add<QualitySetter>();
    services.Add<GoogleRateManager>();
    services.Add<PlayerStatisticAnalytics>();
    auto& quitMenu = services.Add<QuitMenu>();

    const Node screen = AddScreen(scene, "Menu");
    const Widget corner = AddRow(AddSafeArea(screen), "Corner").Size(0, 96).FitWidth().Inside(kTopRight);
    auto& menu = screen.Add<UIController>();
    const Node levels = AddNode(screen, "Levels");
    // Must be set before AddOnlineScreens, which copies it into its connection watcher.
    menu._levelList = levels;
    AddButton(levels, "Online", Localized("online_title")).OnClick(&menu, &UIController::OpenLobbyPanel);
    AddOnlineScreens(screen, menu);
    SettingsPanel& settings = AddSettingsDialog(screen);
    AddIconButton(corner, "OpenSettings", Icon::Settings).OnClick(&settings, &SettingsPanel::OpenSettingsPannel);
    AddIconButton(corner, "Quit", Icon::Power).OnClick(&quitMenu, &QuitMenu::ShowQuitDialogue);
}

}  // namespace content
