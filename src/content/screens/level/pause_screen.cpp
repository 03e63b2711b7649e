/*
 * Builds the pause panel with its actions, the list of keys and the settings behind it, and the
 * restart and garage buttons that the end panels share. The HUD's pause button carries the
 * component that opens and closes the panel, and the cross and the resume button call the same
 * toggle. The settings dialog is added to the screen after the pause panel, so it opens above it.
 */
#include "content/screens/level/pause_screen.h"

#include "content/screens/balance_chip.h"
#include "content/screens/level/key_list.h"
#include "content/screens/settings_screen.h"
#include "game/battle/hud/hud_switches.h"
#include "game/battle/hud/level_buttons.h"
#include "game/game_shell/scenes/scene_buttons.h"
#include "game/vehicle/hud/driving_widgets.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

/// Caps the frame rate at 60 or 30 a second, and says which.
Widget<ui::Button> AddFrameRateButton(Node parent) {
    const auto button = AddButton(parent, "FrameRate", "", Tone::Plain, Icon::Gauge);
    // The button is made without a caption, because the switch writes the current rate into its
    // label.
    button.Add<TargetFrameSwitch>().CurrentFpsText = LabelOf(button);
    return button;
}

}  // namespace

void AddPauseScreen(Node screen, Node button) {
    const Dialog dialog = AddDialog(screen, "Paused", Localized("pause_title"), {1380, 740});
    // Stands on the button outside the dialog, so it is there to open the panel while the panel is
    // closed.
    auto& pause = button.Add<battle::PauseButton>();
    pause._panel = MakePanel<PausePanel>(dialog);
    pause._pausePanel = dialog.frame;
    pause._fader = dialog.dimmer;
    dialog.close.OnClick(&pause, &battle::PauseButton::Toggle);
    // The panel covers the HUD's own.
    const Node money = AddBalanceChip(dialog.frame, Currency::Dollars).Floating().At(kTopRight, {-150, -36}).Hidden();
    screen.Add<PauseMoneyCounter>().objects = {money};

    const Node page = AddNode(dialog.body, "Page").Flex();
    AddKeyList(page).At(kTopRight);
    constexpr float kAction = 94;  // Five of them stand as high as the list of keys.
    // Five buttons of 94 with four gaps of 18 take 542 of the 545, so a sixth needs a smaller
    // `kAction`.
    const auto actions = AddColumn(page, "Actions", 18).Size(490, 545).At(kTopLeft);
    AddButton(actions, "Resume", Localized("resume"), Tone::Accent, Icon::Play)
        .Height(kAction)
        .OnClick(&pause, &battle::PauseButton::Toggle);
    // The restart button is also given to the pause component, which can then take it away where
    // restarting is not allowed.
    pause._objToDisable = {AddRestartButton(actions).Height(kAction)};
    SettingsPanel& settings = AddSettingsDialog(screen, false);
    AddButton(actions, "OpenSettings", Localized("settings_title"), Tone::Plain, Icon::Settings)
        .Height(kAction)
        .OnClick(&settings, &SettingsPanel::OpenSettingsPannel);
    AddFrameRateButton(actions).Height(kAction);
    AddGarageButton(actions).Height(kAction);
}

Widget<ui::Button> AddRestartButton(Node parent, Tone tone) {
    const auto button = AddButton(parent, "Restart", AliasNames::RESTART, tone, Icon::Restart);
    button.Add<Restart>();
    // The advert sign starts hidden and is left to the component to show. It floats at the corner,
    // so it does not push the caption aside.
    button.Add<RestartSceneButton>()._adSign =
        AddIcon(button, Icon::Video, 30, "AdvertSign").Floating().At(kTopRight, {-16, -8}).Hidden();
    return button;
}

Widget<ui::Button> AddGarageButton(Node parent, Tone tone) {
    const auto button = AddButton(parent, "Garage", AliasNames::GARAGE, tone, Icon::Home);
    button.Add<GarageButton>();
    return button;
}

}  // namespace content
