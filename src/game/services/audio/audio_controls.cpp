/*
 * Connects the settings toggles and the click sound to the audio and vibration services, a toggle
 * being on when its sound is silenced.
 */
#include "game/services/audio/audio_controls.h"

#include "game/framework/core/utils.h"
#include "game/framework/localization/localization_manager.h"
#include "game/services/audio/audio_controller.h"
#include "game/services/audio/vibration.h"

namespace game {

namespace {

using enum AudioToggle::Toggles;

AudioStreamContainer& GroupOf(AudioToggle::Toggles type) {
    // Whatever is neither FX nor Voice falls to music, so callers must deal with Sounds and Vibro
    // first.
    if (type == FX) return AudioController::GetGroup(StreamGroup::FX);
    return AudioController::GetGroup(type == Voice ? StreamGroup::VOICE : StreamGroup::MUSIC);
}

}  // namespace

void AudioToggle::OnCreate() {
    const bool canVibrate = Vibration::IsAllowPlatform(Utils::GetTargetPlatform());
    // A toggle with nothing to control hides itself and skips the base set-up.
    if (ToggleType == MusicDeprecated || (ToggleType == Vibro && !canVibrate)) return Object().SetActive(false);
    ToggleButton::OnCreate();
}

void AudioToggle::OnEnable() {
    // Keeps OnValueChanged from taking this refresh for a tap and writing the value back.
    active = false;
    SetToggle(IsSilenced());
    active = true;
}

bool AudioToggle::IsSilenced() const {
    if (ToggleType == Sounds) return AudioController::IsMuted();
    return ToggleType == Vibro ? !Vibration::IsEnabled() : GroupOf(ToggleType).IsMuted();
}

void AudioToggle::OnValueChanged(bool val) {
    if (!active) return;
    if (ToggleType == Sounds) return AudioController::Mute(val, true);
    if (ToggleType == Vibro) return Vibration::SetEnabled(!val, true);
    // Unlike the master mute and vibration above, a group's mute is not saved.
    GroupOf(ToggleType).Mute(val, false);
}

void ButtonClickSound::Click(const engine::ui::Pointer&) {
    if (LocalizationManager::HasSounds()) {
        AudioController::Play({QelSettings::settings().click_btn_sound}).IgnorePause(true).Start();
    }
    // The buzz comes even when there are no sounds.
    Vibration::Vibrate(20);
}

}  // namespace game
