#include "content/screens/level/pause_screen.h"

#include "content/screens/balance_chip.h"
#include "content/screens/settings_screen.h"
#include "game/battle/hud/hud_switches.h"
#include "game/battle/hud/level_buttons.h"
#include "game/game_shell/scenes/scene_buttons.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

struct KeyHint {
    const char* action;
    const char* keys;
    const char* gamepad;
};

constexpr KeyHint kKeyHints[]{
    {"keys_drive", "W S / ↑ ↓", "RT LT"},   {"keys_steer", "A D / ← →", "L"}, {"keys_hand_brake", "Space", "A"},
    {"keys_boost", "Shift", "X"},           {"keys_camera", "C", "Y"},        {"keys_reset", "R", "Back"},
    {"keys_lights", "L  Q  E  H", "D-pad"}, {"keys_trailer", "T", "B"},       {"keys_launch", "F", "R3"},
    {"keys_pause", "Esc", "Start"},
};

void AddKeyList(Node parent) {
    constexpr float kRow = 50;
    const auto list = AddColumn(parent, "Keys", 4).Size(760, 545).At(kTopRight);
    for (const KeyHint& hint : kKeyHints) {
        const Node row = AddShape(list, hint.action, kStripe, 12).Height(kRow);
        AddText(row, "Action", Localized(hint.action), 28).Size(350, kRow).At(kMidLeft, {20, 0}).Align(kMidLeft);
        AddHeading(row, "Keyboard", hint.keys, 28).Size(220, kRow).At(kMidRight, {-160, 0}).Tint(kAccent);
        AddText(row, "Gamepad", hint.gamepad, 26).Size(130, kRow).At(kMidRight, {-16, 0}).Tint(kMuted);
    }
}

}  // namespace

void AddPauseScreen(Node screen, Node button) {
    const Dialog dialog = AddDialog(screen, "Paused", Localized("pause_title"), {1380, 740});
    auto& pause = button.Add<battle::PauseButton>();
    pause._panel = MakePanel<PausePanel>(dialog);
    pause._pausePanel = dialog.frame;
    pause._fader = dialog.dimmer;
    dialog.close.OnClick(&pause, &battle::PauseButton::Toggle);
    // The panel covers the HUD's own.
    const Node money = AddBalanceChip(dialog.frame, Currency::Dollars).Floating().At(kTopRight, {-150, -36}).Hidden();
    screen.Add<PauseMoneyCounter>().objects = {money};

    const Node page = AddNode(dialog.body, "Page").Flex();
    AddKeyList(page);
    const auto actions = AddColumn(page, "Actions", 26).Size(490, 545).At(kTopLeft);
    AddButton(actions, "Resume", Localized("resume"), Tone::Accent, Icon::Play)
        .Height(116)
        .OnClick(&pause, &battle::PauseButton::Toggle);
    pause._objToDisable = {AddRestartButton(actions).Height(116)};
    SettingsPanel& settings = AddSettingsDialog(screen, false);
    AddButton(actions, "OpenSettings", Localized("settings_title"), Tone::Plain, Icon::Settings)
        .Height(116)
        .OnClick(&settings, &SettingsPanel::OpenSettingsPannel);
    AddGarageButton(actions).Height(116);
}

Widget<ui::Button> AddRestartButton(Node parent, Tone tone) {
    const auto button = AddButton(parent, "Restart", AliasNames::RESTART, tone, Icon::Restart);
    button.Add<Restart>();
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
