#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace content {

/// A mono sound under construction. Every operation changes the wave and returns it, so a sound reads as a chain.
///
/// A looping wave is a ring: what is mixed in past its end comes round to its start, and filters run in their steady
/// state. It therefore has no seam, as long as every tone in it makes a whole number of cycles.
class Wave {
public:
    static constexpr int kRate = 44100;
    using OfTime = std::function<float(float seconds)>;

    static Wave Shot(float seconds) { return {seconds, false}; }
    static Wave Loop(float seconds) { return {seconds, true}; }

    /// Silence of the same length and kind.
    Wave Blank() const;

    Wave& AddNoise(unsigned seed, float gain = 1);
    Wave& AddSine(float hertz, float gain = 1);
    /// A sine whose frequency changes with time.
    Wave& AddSweep(const OfTime& hertz, float gain = 1);
    /// A tone with every harmonic up to `harmonics`, the n-th at 1 / n^`rollOff`: 1 is brassy, 2 is soft.
    Wave& AddHarmonics(float hertz, int harmonics, float rollOff, float gain = 1);
    /// A struck resonance that dies away with the time constant `ring`.
    Wave& AddRing(float hertz, float ring, float gain = 1, float at = 0);
    Wave& Add(const Wave& other, float gain = 1, float at = 0);

    Wave& Shape(const OfTime& gain);
    /// Rises over `attack` seconds, and falls away with the time constant `decay`.
    Wave& Strike(float attack, float decay);

    Wave& LowPass(float hertz, float resonance = 0.7f);
    Wave& HighPass(float hertz, float resonance = 0.7f);
    Wave& BandPass(float hertz, float resonance);
    /// Rounds the peaks off, which adds grit: 1 is slight, 5 is harsh.
    Wave& Overdrive(float amount);
    Wave& Echo(float delay, float feedback);

    /// Scales the wave so that its loudest sample is `peak`.
    Wave& Normalise(float peak = 1);

    /// The samples, free of offset, below full scale and, for a single shot, faded at both ends.
    std::vector<float> Finish();

private:
    enum class Pass { Low, High, Band };

    Wave(float seconds, bool loops);
    Wave& Filter(Pass pass, float hertz, float resonance);
    void MixAt(size_t index, float value);

    std::vector<float> _samples;
    bool _loops;
};

/// Writes a sound into the silent wave that it is given.
using Recipe = std::function<void(Wave&)>;

/// Clips whose recipes run only when somebody can hear them.
engine::Clip ShotClip(std::string name, float seconds, Recipe recipe);
engine::Clip LoopClip(std::string name, float seconds, Recipe recipe);

}  // namespace content
