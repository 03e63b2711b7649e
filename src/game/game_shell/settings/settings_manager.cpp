#include "game/game_shell/settings/settings_manager.h"

#include "engine/render/quality.h"
#include "game/services/app_store/in_app_review.h"
#include "game/services/audio/audio_controller_base.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"

namespace game {

using namespace engine;
using namespace platform;

namespace {

void OpenSettingsLink(std::string_view key) {
    if (const std::string address = Settings::GetString(key); !address.empty()) Device::OpenLink(address);
}

}  // namespace

void SettingsManager::SetQuality(int index) {
    Quality::SetLevel(index);
    Preferences::SetInt(kQualityKey, Quality::Level());
    OnChangeQuality.Raise();
}

void SettingsManager::SetVolume() { AudioControllerBase::SetVolume(audioVolume->Value(), true); }

void SettingsManager::ShowRateMe() { InAppReview::OpenBrowser(); }

void SettingsManager::OnCreate() {
    qualityButtons.at(Quality::Level())->SetOnSilently(true);
    if (audioVolume) audioVolume->SetValueSilently(AudioControllerBase::GetVolume());
}

void MoreGames::URL_Open() {
    OpenSettingsLink(Device::Language() == "Russian" ? "links.community_russian" : "links.community_english");
}

void MoreGames::Opendiskord() { OpenSettingsLink("links.chat"); }

void TurnOffSleep::OnCreate() { Device::SetSleepTimeout(Device::kNeverSleep); }

void GoogleRateManager::OnStart() {
    constexpr int kLastCounted = 3;
    const int visits = Preferences::GetInt(_numberOfVisitsKey);
    OnCheckFirstRun.Raise(visits == 0);
    if (visits == 1) After(Seconds(1), [] { InAppReview::Launch(); });
    if (visits < kLastCounted) Preferences::SetInt(_numberOfVisitsKey, visits + 1);
}

}  // namespace game
