/*
 * Links the settings screen to the quality level and master volume: OnCreate shows the current
 * values, and the setters apply new ones.
 */
#include "game/game_shell/settings/settings_manager.h"

#include "engine/render/quality.h"
#include "game/services/app_store/in_app_review.h"
#include "game/services/audio/audio_controller_base.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace engine;
using namespace platform;

void SettingsManager::SetQuality(int index) {
    Quality::SetLevel(index);
    // The level is read back, so what is stored is what the engine took. The event comes last
    // because followers read that level.
    Preferences::SetInt(kQualityKey, Quality::Level());
    OnChangeQuality.Raise();
}

void SettingsManager::SetVolume() { AudioControllerBase::SetVolume(audioVolume->Value(), true); }

void SettingsManager::ShowRateMe() { InAppReview::OpenBrowser(); }

void SettingsManager::OnCreate() {
    // Needs a toggle for the current level, or `at` throws. Setting it silently keeps the display
    // from counting as a player's choice.
    qualityButtons.at(Quality::Level())->SetOnSilently(true);
    if (audioVolume) audioVolume->SetValueSilently(AudioControllerBase::GetVolume());
}

void TurnOffSleep::OnCreate() { Device::SetSleepTimeout(Device::kNeverSleep); }

}  // namespace game
