#pragma once

namespace game {

/// The front of the audio service.
class AudioControllerBase {
public:
    static constexpr const char* main_volume_settings_pref = "QelMainVolume";

    /// Start-up entry: applies the stored master volume.
    static void Init();

    /// The master volume, 0..1.
    static float GetVolume();
    static void SetVolume(float volume, bool save_prefs);
};

}  // namespace game
