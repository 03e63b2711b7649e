#pragma once

#include <filesystem>
#include <span>

#include "engine/audio/sound_event.h"
#include "engine/audio/sound_place.h"
#include "engine/audio/swing.h"

namespace engine {

/// Sound as a whole. It runs on unscaled time, and the game behaves the same whether or not anything is heard.
class Audio {
public:
    /// Hooks sound into the frame loop, with no output yet.
    static void Install();
    /// Sends sound to the machine's device. Without one the game runs silently.
    static void OpenSpeakers();

    /// Mixes into memory instead, each frame exactly as long as the clock says.
    static void StartRecording();
    /// What has been mixed so far: left and right, interleaved, at `Mixer::kSampleRate`.
    static std::span<const float> Recording();
    /// Writes the recording as a WAV file and ends it. Throws when there is none, or the file cannot be written.
    static void SaveRecording(const std::filesystem::path& file);

    /// Scales everything, 0..1.
    static inline float volume = 1;
    /// Holds every `AudioSource` that does not ignore it, and silences the events.
    static inline bool paused = false;
    /// The bus that all sound events go through.
    static inline float busVolume = 1;
    static inline float busPitch = 1;

    /// Plays the event's opening shots to their end. An empty event or clip is left out.
    static void PlayOneShot(const SoundEventRef& event, float gain, Vec3 position, Vec3 velocity = {});
    static void PlayAt(const Clip& clip, Vec3 position, float gain = 1);

private:
    friend class AudioSource;
    friend class SoundEmitter;

    static void Fire(const SoundEvent::Shot& shot, float gain, const SoundPlace& place);
    static float BusGain() { return paused ? 0 : volume * busVolume; }
    /// What sounds on and on: loops, and sources already playing.
    static Swing Steady();
    /// The share of its gain that a clip starting now may keep, so that nothing reaches full scale.
    static float RoomFor(const Clip& clip, float gain);
    static void Update();
};

}  // namespace engine
