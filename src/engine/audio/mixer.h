#pragma once

#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_place.h"

namespace engine {

/// The sound output: speakers, or memory. Everything else in the audio module keeps its own time, and only mirrors
/// its state into the mixer while one is open.
class Mixer {
public:
    static constexpr int kSampleRate = 44100;

    /// False when the machine has no sound device.
    static bool OpenSpeakers();
    /// Opens an output that advances only through `Render`.
    static bool OpenMemory();
    static void Close();
    static bool IsOpen();

    /// Mixes the next frames of a memory output: left and right, interleaved.
    static void Render(std::span<float> stereo);
    static void PlaceEars(Vec3 position, Quat rotation, Vec3 velocity);
};

/// One clip sounding in the mixer. It falls silent when destroyed, or when the mixer closes.
class Voice {
public:
    Voice() = default;
    Voice(Voice&& other) noexcept;
    Voice& operator=(Voice&& other) noexcept;
    ~Voice() { Stop(); }

    /// Sets how the voice sounds from now on. Without a place it plays in the middle of the head.
    void Tune(float gain, float pitch, const SoundPlace* place);
    /// Call `Tune` first, so that not one sample is mixed at the wrong level.
    void Start(const Clip& clip, bool loop, float fromSeconds);
    void Stop();
    bool IsStarted() const { return HasSource() && _started; }

private:
    bool HasSource() const;

    unsigned _source = 0;
    int _opening = 0;  ///< Which opening of the mixer `_source` belongs to.
    bool _started = false;
};

}  // namespace engine
