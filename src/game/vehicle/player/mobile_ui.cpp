/*
 * Answers whether a touch button is held, shows or hides the level's panels for the current mode,
 * and blocks the reset button for a while.
 */
#include "game/vehicle/player/mobile_ui.h"

#include "engine/tween/tween.h"
#include "game/game_shell/save_manager.h"
#include "game/game_shell/ui/custom_button.h"
#include "game/game_shell/var_static.h"

namespace game {

using namespace engine;

bool MobileUI::IsPressed(Ref<CustomButton> MobileUI::* button) {
    const CustomButton* held = Instance ? (*Instance.*button).Get() : nullptr;
    return held && held->Pressed();
}

void MobileUI::OnStart() {
    const bool online = VarStatic::Multyplayer;
    const CompetitionType mode = SaveManager::CompetitionType;
    // With the default list, an online Halloween level hides _ratePanel but shows _smallRatePanel;
    // online Sandbox hides both.
    const bool hasBoard = std::ranges::count(competitionTypesToHideRatePanel, mode) == 0;
    if (_slowmoButton) _slowmoButton->SetActive(!online);
    if (_ratePanel) _ratePanel->SetActive((online || VarStatic::SpawnBot) && hasBoard);
    if (_smallRatePanel) _smallRatePanel->SetActive(online ? mode != CompetitionType::Sandbox : VarStatic::SpawnBot);
}

/// Not a routine: that would end, with the button still off, if the controls were hidden by a death meanwhile.
void MobileUI::DoCooldownForResetButton(float time) {
    if (!ResetCarButton) return;
    ResetCarButton->interactable = false;
    // The wait runs on game time rather than real time.
    Tween::DelayedCall(this, time, [this] { ResetCarButton->interactable = true; }).SetRealTime(false);
}

}  // namespace game
