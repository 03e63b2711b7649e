/*
 * Builds what a battle shows before its start and after its end, and wires it to the game's
 * components. AddStartPanels puts the countdown and the table of arriving players on the screen,
 * handing their nodes to StartBattleCountdown and ConnectingPlayersPanel through fields.
 * AddEndPanel returns a hidden sheet that follows the battle statistics. Titles, rules and goals
 * come from the card of the mode held in SaveManager, read while the panels are being built, so
 * the mode must be chosen before.
 */
#include "content/screens/level/battle_panels.h"

#include "content/effects/battle_effects.h"
#include "content/screens/level/boards.h"
#include "content/screens/mode_cards.h"
#include "content/sounds/game_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "game/battle/boards/connecting_players_panel.h"
#include "game/battle/competitions/start_battle_countdown.h"
#include "game/battle/game_controller.h"
#include "game/battle/statistics/battle_statistics.h"
#include "game/game_shell/save_manager.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

const ModeCard& ChosenMode() { return CardOf(SaveManager::CompetitionType); }

/// Makes each new digit of the countdown beep and jump.
class CountdownBeat : public Component {
    void OnLateFrame() override {
        const std::string& digit = Object().Get<ui::Label>()->Text();
        // Stores the new text and compares the old one in a single step, so a digit that stays for
        // many frames sounds once. An empty label at the start matches the empty _shown and makes
        // no sound.
        if (std::exchange(_shown, digit) == digit) return;
        AudioSource& source = *Object().Get<AudioSource>();
        source.clip = digit == "0" ? GameSounds::Get().countdownGo : GameSounds::Get().countdownTick;
        source.Play();
        // The jump starts at 1.6 times the size and returns to 1 within 0.3 seconds; OutBack runs
        // slightly past the target before it settles.
        Object().SetLocalScale(Vec3{1.6f});
        Tween::Scale(Object(), Vec3{1}, 0.3f).SetEase(Ease::OutBack);
    }

    std::string _shown;
};

void AddStartTable(Node screen) {
    constexpr Vec2 kLine{560, ConnectingPlayersPanel::kLinePitch - 4};
    constexpr Vec2 kSheetSize{620, 690};
    constexpr Vec2 kStartSize{280, 72};
    constexpr float kStartBottom = 22;
    auto& table = screen.Add<ConnectingPlayersPanel>();
    const Node root = AddNode(screen, "StartTable");
    table._root = root;
    // The dimmer fills the whole screen, so a pressed scale of 1 keeps it from shrinking away from
    // the edges under a finger.
    MakeButton(AddDimmer(root)).OnClick(&table, &ConnectingPlayersPanel::OnClickFade)->pressedScale = 1;

    const Node sheet = AddPanel(AddSafeArea(root), "Sheet", kSheet).Size(kSheetSize.x, kSheetSize.y);
    // Everything inside is laid out in the unscaled 620 x 690, which appears as 868 x 966 canvas
    // units.
    sheet.Object().SetLocalScale(Vec3{1.4f});
    AddHeading(sheet, "Mode", Localized(ChosenMode().title), 52).Size(kLine.x, 70).At(kTop, {0, -24}).Accent();
    AddText(sheet, "Rule", Localized(ChosenMode().rule), 23)
        .Size(kLine.x, 70)
        .At(kTop, {0, -96})
        .Wrapped()
        .Tint(kMuted);
    // A line slides up into its place from below. It shows only above the button, so that the last never passes
    // under it.
    const float aboveStart = kSheetSize.y - kStartBottom - kStartSize.y - 6;
    // The height comes to 690 - 22 - 72 - 6 = 590, so the mask ends 100 above the sheet's bottom,
    // while the button's top is at 94.
    const auto arrivals = AddNode(sheet, "Arrivals").Size(kSheetSize.x, aboveStart).At(kTop);
    arrivals.Add<ui::Mask>();
    table._imageRoot = arrivals;
    // The gap of 4 and the line height of kLinePitch - 4 add up to one pitch, so neither can
    // change alone.
    table._verticalPanel =
        AddColumn(sheet, "Lines", 4).Size(kLine.x, 400).At(kTop, {0, ConnectingPlayersPanel::kFirstLineY});
    table._horizontalPanel = StartLineTemplate(kLine);
    table._playerLineColor = kOwnLineColor;
    table._okButton = AddButton(sheet, "Start", AliasNames::START)
                          .Size(kStartSize.x, kStartSize.y)
                          .At(kBottom, {0, kStartBottom})
                          .OnClick(&table, &ConnectingPlayersPanel::ClosePanel);
}

}  // namespace

void AddGoalChip(Node column) {
    // A mode without a goal leaves the column as it was, with no empty plate.
    if (!ChosenMode().goal) return;
    const Node plate = AddShape(column, "Goal", kPanel, 16).Height(60).Slanted();
    AddHeading(plate, "Text", Localized(ChosenMode().goal), 30).Fill({20, 0});
}

void AddStartPanels(Node screen, Node play) {
    auto& countdown = screen.Add<StartBattleCountdown>();
    const auto digit =
        AddHeading(screen, "Countdown", "", 300).Size(500, 380).At(kCenter, {0, 170}).Accent().Outlined().Hidden();
    // CountdownBeat fetches both the label and the audio source from its own object, so all three
    // must sit on this node.
    digit.Add<AudioSource>();
    digit.Add<CountdownBeat>();
    countdown.m_CountdownText = digit;
    countdown._textRoot = digit;
    countdown._gameplayUI = {play};
    AddStartTable(screen);
}

Node AddEndPanel(Node screen, GameController& controller) {
    const Node root = AddNode(screen, "BattleOver").Hidden();
    // The root is already inactive here, so the fanfare waits until the panel is shown.
    AddSoundOnEnable(root.Object(), GameSounds::Get().fanfare);
    AddDimmer(root);
    const Node sheet = AddPanel(root, "Sheet", kSheet).Size(820, 600);
    AddHeading(sheet, "Title", Localized("battle_over"), 76).Size(740, 100).Inside(kTop).Accent();
    AddText(sheet, "Caption", Localized("your_place")).Size(740, 50).At(kTop, {0, -160}).Tint(kMuted);
    // Stays empty until the first statistics arrive. It spans 210 to 410 from the sheet's top, and
    // the button begins at 454.
    const auto place = AddHeading(sheet, "Place", "", 170).Size(740, 200).At(kTop, {0, -210});
    AddButton(sheet, "Next", AliasNames::NEXT)
        .Size(460, 110)
        .Inside(kBottom)
        .OnClick(&controller, &GameController::SwitchToNextScene);

    // The lambda copies the widget, which is only a pointer to the label, so it does not depend on
    // the local variable after the return.
    BattleStatistics::OnUpdateButtleStatistics.Add(&*place, [place](const Standings& standings) {
        const auto own = std::ranges::find(standings, true, &ButtleCarContainer::_playerLine);
        // An _index of 3 among 8 standings reads "3 / 8". If no line is the player's own, the
        // previous text remains.
        if (own != standings.end()) place->SetText(fmt::format("{} / {}", (*own)->_index, standings.size()));
    });
    return root;
}

}  // namespace content
