#pragma once

#include "engine/ui/slider.h"

namespace game {

/// The volume of the cars and levels, which is silent during a pause.
class AudioBusManager final : public engine::Component {
public:
    static constexpr const char* kTemplate = "DravManager";

    /// Start-up entry.
    static void CreateAudioSourseGroup();
    /// 0..1, kept across runs.
    static float Volume();
    static void SetVolume(float volume);
    static void Mute(bool flag);

private:
    void OnStart() override { Mute(mute); }
    /// The bus is silent while the game is paused.
    static void PauseManager_OnPause(bool paused) { Mute(paused); }

    static inline bool mute = false;
};

/// Lets a slider set that volume.
class BusVolume final : public engine::Component {
public:
    // Set by the template.
    engine::Ref<engine::ui::Slider> _slider;

private:
    void OnEnable() override;
    void OnDisable() override { AudioBusManager::Mute(false); }
};

/// Lets a slider set the volume of everything, under a preference of its own.
class VolumeSettings final : public engine::Component {
public:
    static constexpr const char* PlayerPrefsVolumeKey = "GameVolume";

    // Set by the template.
    engine::Ref<engine::ui::Slider> Slider;

    void Set(float volume);

private:
    void OnStart() override;
};

}  // namespace game
