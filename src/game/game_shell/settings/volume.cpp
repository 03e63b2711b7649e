/*
 * Handles two separate volumes. The bus volume is worked out in Mute from the stored value and the
 * shared `mute` flag, and SetVolume and the pause event both go through there. VolumeSettings sets
 * the overall volume and stores it under its own key.
 */
#include "game/game_shell/settings/volume.h"

#include "engine/audio/audio.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "game/framework/core/pause_manager.h"
#include "game/services/audio/audio_controller_base.h"
#include "platform/storage/preferences.h"

namespace game {

using namespace engine;
using platform::Preferences;

namespace {

constexpr const char* kBusVolumeKey = "DRAV_VOLUME";

}  // namespace

void AudioBusManager::CreateAudioSourseGroup() {
    World::Keep(Resources::FindTemplate(kTemplate).Instantiate());
    PauseManager::OnPause.Add(PauseManager_OnPause);
}

// Limited on reading, so a stored 1.5 counts as 1; with nothing stored it is full volume.
float AudioBusManager::Volume() { return Clamp01(Preferences::GetFloat(kBusVolumeKey, 1)); }

void AudioBusManager::SetVolume(float volume) {
    Preferences::SetFloat(kBusVolumeKey, volume);
    // Applies the new value without changing the flag. Moving the slider to 0.4 during a pause
    // stores 0.4, but the bus stays at 0 until the pause ends.
    Mute(mute);
}

void AudioBusManager::Mute(bool flag) {
    mute = flag;
    Audio::busVolume = mute ? 0 : Volume();
}

void BusVolume::OnEnable() {
    _slider->SetValueSilently(AudioBusManager::Volume());
    Listen(_slider->OnValueChanged, [](float volume) { AudioBusManager::SetVolume(volume); });
}

void VolumeSettings::Set(float volume) {
    // Silent, because this method itself listens to the slider and would otherwise be called
    // again.
    Slider->SetValueSilently(volume);
    Audio::volume = Clamp01(volume);
    // The value is stored as given and limited only where it is applied, here and in OnStart.
    Preferences::SetFloat(PlayerPrefsVolumeKey, volume);
}

void VolumeSettings::OnStart() {
    Slider->OnValueChanged.Add(this, &VolumeSettings::Set);
    // Before this key there was only the master volume's: take that, which is 1 on a first start.
    if (!Preferences::Has(PlayerPrefsVolumeKey)) return Set(AudioControllerBase::GetVolume());
    const float stored = Preferences::GetFloat(PlayerPrefsVolumeKey);
    Slider->SetValueSilently(stored);
    Audio::volume = Clamp01(stored);
}

}  // namespace game
