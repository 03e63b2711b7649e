/*
 * Switches groups of HUD objects on and off for a wreck, a pause or a ready advert.
 */
#include "game/battle/hud/hud_switches.h"

#include "game/framework/core/pause_manager.h"
#include "game/game_shell/extensions/set_active.h"
#include "game/game_shell/var_static.h"
#include "game/services/ads/ads_manager.h"

namespace game {

void OnEnableItemObjectsActivator::DisableUI() { SetAllActive(_itemToDisable, false); }

void OnEnableItemObjectsActivator::EnableUI() {
    // Just one of the two lists is switched on, chosen by the mode at the moment of the call.
    SetAllActive(VarStatic::Multyplayer ? _itemToEnableMultiplyer : _itemToEnable, true);
}

void PauseMoneyCounter::OnEnable() { Listen(PauseManager::OnPause, &PauseMoneyCounter::PauseManager_OnPause); }

void PauseMoneyCounter::PauseManager_OnPause(bool paused) { SetAllActive(objects, paused); }

// Asked anew each frame, since an advert can become ready while the button is on screen.
void RestartSceneButton::OnFrame() { _adSign->SetActive(AdsManager::IsAdReady(platform::AdFormat::Interstitial)); }

}  // namespace game
