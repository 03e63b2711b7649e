/*
 * Sets up a run against mannequins: the clock, the counter, the result panel and the rules that
 * use them. The rules' components stand on the level's rules object and are given the HUD labels
 * they write to. The calculator is the shared piece: the counter creates it, and both the run and
 * the result panel hold on to it.
 */
#include "content/screens/level/mannequin_panels.h"

#include "content/props/mannequin.h"
#include "content/screens/level/goal_panels.h"
#include "content/sounds/game_sounds.h"
#include "game/battle/awards/complete_buttle.h"
#include "game/event_scenes/mannequins/dummy_scene_controller.h"
#include "game/services/audio/audio_controller.h"

namespace content {

using namespace engine;
using namespace game;
using namespace theme;

namespace {

ManekenCalculator& AddCounter(const Level& level) {
    auto& calculator = level.rules.Add<ManekenCalculator>();
    const auto chip = AddChip(level.hud.purse, "Mannequins", Icon::Person);
    // Replaces the stock icon that the chip was made with.
    IconOf(chip)->sprite = MannequinIcon();
    // Moves the counter in front of the money, which was in the row before it.
    chip.Object().SetAsFirstSibling();
    calculator._txtHitted = LabelOf(chip);
    calculator._txtHittedDummies =
        AddHeading(level.hud.play, "Hits", "", 170).Size(400, 220).At(kCenter, {380, 170}).Accent().Outlined().Hidden();
    return calculator;
}

Node AddResultPanel(const Hud& hud, ManekenCalculator& calculator) {
    // No title is given, so the heading is handed to the result panel below to be filled when the
    // run ends.
    const PrizePanel result = AddPrizePanel(hud, "RunOver");
    auto& panel = result.root.Add<DummyResultPanel>();
    panel._manekenCalculator = calculator;
    panel._textHeader = result.title;
    panel._manekenIco = AddPicture(result.prize, "Mannequin", MannequinIcon()).Size(120, 120);
    AddIcon(result.prize, Icon::Dollar, 72);
    panel._textMoney = AddHeading(result.prize, "Earned", "", 58).Size(300, 110);
    // The fanfare is tied to the way the run ended and not to the panel being shown: reaching the
    // finish line plays it, and other endings stay silent.
    DummySceneController::OnCompleteScene.Add(&panel, [](DummySceneController::DummySceneResult end) {
        const bool isWon = end == DummySceneController::DummySceneResult::FinishLine;
        if (isWon) AudioController::PlaySound(GameSounds::Get().fanfare->Name());
    });
    return result.root;
}

}  // namespace

void AddMannequinPanels(const Level& level) {
    auto& timer = level.rules.Add<SceneTimer>();
    timer._isTimerEnabled = true;
    timer._textTimer = level.hud.timer;
    // The HUD hides the timer's slot, and here it is shown at once, since this level has a clock
    // of its own from the start.
    level.hud.timer.Object().Parent()->SetActive(true);

    auto& run = level.rules.Add<DummySceneController>();
    // Must come before the result panel, which is built from the calculator stored here.
    run._manekenCalculator = AddCounter(level);
    run._controlPanels = level.hud.ending._goToDisable;
    run._resultPanel = AddResultPanel(level.hud, *run._manekenCalculator);
}

}  // namespace content
