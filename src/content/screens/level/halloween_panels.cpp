/*
 * Adds the pumpkin event to a level whose HUD is already built. The rules go on the level, and the
 * pop-up, the tow countdown and the end panel are built hidden and handed to the event components
 * that use them. The pop-up's and the countdown's components stand on the screen and not on the
 * widgets, since a component on a hidden object would not be running to show it.
 */
#include "content/screens/level/halloween_panels.h"

#include "content/effects/battle_effects.h"
#include "content/screens/balance_chip.h"
#include "content/screens/level/goal_panels.h"
#include "content/sounds/game_sounds.h"
#include "game/battle/awards/complete_buttle.h"
#include "game/battle/competitions/time_competitions.h"
#include "game/event_scenes/halloween/chain_controller.h"
#include "game/event_scenes/halloween/event_panels.h"

namespace content {

using namespace engine;
using namespace game;
using namespace game::Vantor::Halloween;
using namespace theme;

namespace {

void AddPopUp(const Hud& hud) {
    const auto popUp = AddRow(hud.play, "PumpkinWon", 0).Size(420, 220).At(kCenter, {420, 170}).Hidden();
    AddHeading(popUp, "Amount", "+1", 150).Size(200, 200).Accent().Outlined();
    AddIcon(popUp, Icon::Pumpkin, 190);
    hud.screen.Add<PumpkinPopUpUI>()._popUp = popUp;
}

void AddTowCountdown(const Hud& hud) {
    // The tools column is 84 wide at the same margin, so the 104 leaves a gap of 20 between it and
    // the chip.
    const auto chip = AddChip(hud.play, "Tow", Icon::Hitch, "").At(kTopRight, {-kMargin - 104, -154}).Hidden();
    IconOf(chip).Tint(kGood);
    auto& countdown = hud.screen.Add<ChainTimerUI>();
    countdown._timerRoot = chip;
    countdown._timerText = LabelOf(chip);
}

Node AddHarvestPanel(const Hud& hud) {
    const PrizePanel result = AddPrizePanel(hud, "NightOver", Localized("halloween_over"));
    AddSoundOnEnable(result.root.Object(), GameSounds::Get().fanfare);
    AddIcon(result.prize, Icon::Pumpkin, 130);
    // The component sits on the root, which is what gets shown at the end, while its number lies
    // in the sheet's prize row beside the pumpkin.
    result.root.Add<HalloweenSceneEndPanel>().m_TextCollectedPumpkins =
        AddHeading(result.prize, "Collected", "", 52).Height(110).FitWidth();
    return result.root;
}

}  // namespace

void AddHalloweenPanels(const Level& level, float minutes) {
    auto& competition = level.AddCompetition<HalloweenCompetition>();
    competition._durationMinutes = minutes;
    competition._timerText = level.hud.timer;
    // Joins the purse row after the dollars that the HUD put there, hidden for now.
    competition._pumkinCouner = AddBalanceChip(level.hud.purse, Currency::Pumpkins).Hidden();
    level.rules.Add<PumkinCurrencyCalculator>();

    AddBriefing(level.hud, "halloween_briefing");
    AddPopUp(level.hud);
    AddTowCountdown(level.hud);
    // Kept in a field of its own, beside the usual end panel that the HUD has already set. The
    // panel copies the ending's list of things to hide, so that list must be filled before this
    // call.
    level.hud.ending._gameCompleteCanvasHalloween = AddHarvestPanel(level.hud);
}

}  // namespace content
