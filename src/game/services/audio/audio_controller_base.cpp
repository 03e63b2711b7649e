#include "game/services/audio/audio_controller_base.h"

#include "engine/audio/audio.h"
#include "game/framework/core/ads_interop.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace engine;
using platform::Preferences;

namespace {

void MatchAdvertSound() { AdsInterop::SetMuteSounds(Audio::volume < 0.01f); }

}  // namespace

void AudioControllerBase::Init() {
    SetVolume(Preferences::GetFloat(main_volume_settings_pref, 1), false);
    MatchAdvertSound();
}

float AudioControllerBase::GetVolume() { return Audio::volume; }

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
    Audio::volume = Clamp01(volume);
    if (!save_prefs) return;
    Preferences::SetFloat(main_volume_settings_pref, Audio::volume);
    MatchAdvertSound();
}

}  // namespace game
