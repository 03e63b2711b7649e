/*
 * Builds mono sounds sample by sample: generators add into one buffer, while shapers and filters
 * rewrite it in place, so the order of a chain is audible. `MakeClip` turns a recipe into a
 * closure that makes a blank wave, lets the recipe fill it and calls `Finish`; the clip runs that
 * closure when its samples are needed. Generators with a start time write through `MixAt`, which
 * decides what happens past the end.
 */
#include "content/sounds/wave.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "engine/core/random.h"

namespace content {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr float kHeadroom = 0.89f;

// Rounds to the nearest sample, so that a product a hair below a whole number does not lose one:
// 0.01 s is sample 441.
size_t SampleAt(float seconds) { return static_cast<size_t>(std::lround(seconds * Wave::kRate)); }

float TimeOf(size_t sample) { return static_cast<float>(sample) / Wave::kRate; }

engine::Clip MakeClip(std::string name, float seconds, Wave (*blank)(float), Recipe recipe) {
    // Everything is captured by value, because the closure outlives this call.
    return engine::AudioClip::Synthesised(std::move(name), seconds, Wave::kRate, [=, recipe = std::move(recipe)] {
        Wave wave = blank(seconds);
        recipe(wave);
        return wave.Finish();
    });
}

}  // namespace

Wave::Wave(float seconds, bool loops) : _samples(SampleAt(seconds)), _loops(loops) {}

Wave Wave::Blank() const {
    Wave blank = *this;
    std::ranges::fill(blank._samples, 0.f);
    return blank;
}

// Past the end a loop wraps and a shot drops the value: in a loop of 44100 samples, index 44150
// lands on 50.
void Wave::MixAt(size_t index, float value) {
    if (index < _samples.size()) {
        _samples[index] += value;
    } else if (_loops) {
        _samples[index % _samples.size()] += value;
    }
}

Wave& Wave::AddNoise(unsigned seed, float gain) {
    engine::RandomStream dice(seed);
    for (float& sample : _samples) sample += dice.Range(-gain, gain);
    return *this;
}

Wave& Wave::AddSine(float hertz, float gain) {
    // Each multiplication by `step` turns the phasor by one sample's angle, so the sine needs no
    // `sin` per sample. At 441 Hz that is a hundredth of a turn. Doubles keep its length from
    // drifting over a long wave.
    const std::complex<double> step = std::polar(1.0, kTurn * hertz / kRate);
    std::complex<double> phasor = gain;
    for (float& sample : _samples) {
        sample += static_cast<float>(phasor.imag());
        phasor *= step;
    }
    return *this;
}

Wave& Wave::AddSweep(const OfTime& hertz, float gain) {
    double phase = 0;
    for (size_t i = 0; i < _samples.size(); ++i) {
        _samples[i] += gain * static_cast<float>(std::sin(phase));
        // The phase is summed up step by step. Computing it as frequency times time would jump
        // whenever the frequency changes.
        phase += kTurn * hertz(TimeOf(i)) / kRate;
    }
    return *this;
}

Wave& Wave::AddHarmonics(float hertz, int harmonics, float rollOff, float gain) {
    // Harmonics at or above half the sample rate would fold back as false tones. At 5000 Hz the
    // fourth, 20000, is the last to sound.
    for (float n = 1; n <= static_cast<float>(harmonics) && hertz * n < kRate / 2.f; ++n) {
        AddSine(hertz * n, gain / std::pow(n, rollOff));
    }
    return *this;
}

Wave& Wave::AddRing(float hertz, float ring, float gain, float at) {
    // The step is slightly shorter than 1, so one multiplication both turns the phasor and shrinks
    // it, to 1/e after `ring` seconds.
    const std::complex<double> step = std::polar(std::exp(-1.0 / (ring * kRate)), kTurn * hertz / kRate);
    std::complex<double> phasor = gain;
    const size_t first = SampleAt(at);
    const size_t audible = SampleAt(ring * 7);  // Seven time constants are 60 dB.
    for (size_t i = first; i < first + audible; ++i) {
        MixAt(i, static_cast<float>(phasor.imag()));
        phasor *= step;
    }
    return *this;
}

Wave& Wave::Add(const Wave& other, float gain, float at) {
    const size_t first = SampleAt(at);
    for (size_t i = 0; i < other._samples.size(); ++i) MixAt(first + i, other._samples[i] * gain);
    return *this;
}

Wave& Wave::Shape(const OfTime& gain) {
    for (size_t i = 0; i < _samples.size(); ++i) _samples[i] *= gain(TimeOf(i));
    return *this;
}

Wave& Wave::Strike(float attack, float decay) {
    // The two branches meet at 1 when `t` equals `attack`. An attack of 0 never reaches the
    // division.
    return Shape([=](float t) { return t < attack ? t / attack : std::exp((attack - t) / decay); });
}

Wave& Wave::LowPass(float hertz, float resonance) { return Filter(Pass::Low, hertz, resonance); }

Wave& Wave::HighPass(float hertz, float resonance) { return Filter(Pass::High, hertz, resonance); }

Wave& Wave::BandPass(float hertz, float resonance) { return Filter(Pass::Band, hertz, resonance); }

/// A state-variable filter: two trapezoidal integrators in a loop, stable at every frequency.
Wave& Wave::Filter(Pass pass, float hertz, float resonance) {
    // The tangent makes up for the warping of the digital integrators, so the corner falls on
    // `hertz`, which has to stay below half the sample rate.
    const double tuning = std::tan(std::numbers::pi * hertz / kRate);
    const double damping = 1 / resonance;
    double bandState = 0, lowState = 0;
    // The states are captured by reference, so they carry over from one pass to the next even
    // though the algorithms copy the callable.
    const auto next = [&](float input) {
        const double high = (input - (damping + tuning) * bandState - lowState) / (1 + tuning * (damping + tuning));
        const double band = bandState + tuning * high;
        const double low = lowState + tuning * band;
        bandState = band + tuning * high;
        lowState = low + tuning * band;
        // The band output peaks at `resonance`; multiplying by `damping` brings its centre back to
        // a gain of 1.
        return static_cast<float>(pass == Pass::Low ? low : pass == Pass::High ? high : band * damping);
    };
    // The first pass over a loop only charges the integrators, so that the second starts as if the
    // sound had already gone round.
    if (_loops) std::ranges::for_each(_samples, next);
    std::ranges::transform(_samples, _samples.begin(), next);
    return *this;
}

Wave& Wave::Overdrive(float amount) {
    // Levelling first makes `amount` mean the same for quiet and loud waves.
    Normalise();
    for (float& sample : _samples) sample = std::tanh(sample * amount);
    return *this;
}

Wave& Wave::Echo(float delay, float feedback) {
    // The echoes come from a copy, as `Add` writes into this wave and would otherwise repeat
    // earlier echoes too.
    const Wave dry = *this;
    float at = delay;
    // A feedback of 0.5 gives five echoes, the last at 0.03125. It has to stay below 1 for the
    // loop to end.
    for (float gain = feedback; gain > 0.02f; gain *= feedback, at += delay) Add(dry, gain, at);
    return *this;
}

Wave& Wave::Normalise(float peak) {
    // The tiny floor keeps silence silent instead of dividing by zero.
    float loudest = 1e-9f;
    for (const float sample : _samples) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : _samples) sample *= peak / loudest;
    return *this;
}

std::vector<float> Wave::Finish() {
    // The offset goes first, so the fades really end at zero, and the level is set last, because
    // both steps before it change the peak.
    HighPass(20);
    if (!_loops) {
        const float end = TimeOf(_samples.size() - 1);
        const float release = end * 0.15f;
        // The lowest of three curves wins: a rise over 1 ms, full level, and a fall over the last
        // 15%. A shot of 1 s starts to fade at about 0.85 s.
        Shape([=](float t) { return std::min({1.f, t / 0.001f, (end - t) / release}); });
    }
    return Normalise(kHeadroom)._samples;
}

engine::Clip ShotClip(std::string name, float seconds, Recipe recipe) {
    return MakeClip(std::move(name), seconds, Wave::Shot, std::move(recipe));
}

engine::Clip LoopClip(std::string name, float seconds, Recipe recipe) {
    return MakeClip(std::move(name), seconds, Wave::Loop, std::move(recipe));
}

}  // namespace content
