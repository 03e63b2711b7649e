/*
 * Builds one sound event for each pair of engine voice and cabin flag, and EngineSound keeps it
 * for later callers. Every event starts as a copy of the common fittings. Combustion engines add
 * four loops, low or high revs by coasting or loaded, whose level functions crossfade them as revs
 * and load change; the electric one adds a single motor loop.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "content/sounds/car_sounds.h"
#include "content/sounds/wave.h"
#include "engine/core/random.h"

namespace content {
namespace {

using namespace engine;

// Positions in the parameter list of Fittings, which must keep the same order.
enum Parameter { kRpm, kLoad, kTurbo, kBlowOff, kAdditional, kBoost };

/// What makes one kind of engine sound unlike another.
struct Build {
    std::string name;
    int cylinders;
    float pipeHertz;   ///< The exhaust's lowest resonance.
    float unevenness;  ///< How much the cylinders differ in strength and timing: the burble.
    float clatter;     ///< Mechanical noise with each firing.
};

// Electric would fall to the default too, but MakeEngineSound takes its own branch for it and does
// not come here.
Build BuildOf(EngineVoice voice) {
    switch (voice) {
        case EngineVoice::Six: return {"Six", 6, 150, 0.16f, 0.12f};
        case EngineVoice::Eight: return {"Eight", 8, 88, 0.55f, 0.1f};
        case EngineVoice::Diesel: return {"Diesel", 4, 68, 0.3f, 0.5f};
        default: return {"Four", 4, 135, 0.25f, 0.2f};
    }
}

/// Each loop holds a whole number of two-turn cycles at these revs.
constexpr float kLoopSeconds = 1;
// 1440 / 120 = 12 cycles and 4560 / 120 = 38. Keep these multiples of 120: Combust cuts off any
// fraction, and the loop would then no longer match the revs that its playback pitch is reckoned
// from.
constexpr float kLowRpm = 1440;
constexpr float kHighRpm = 4560;

/// One bang for each firing, rung through the exhaust.
void Combust(Wave& wave, const Build& build, float rpm, bool loaded) {
    // A four-stroke cylinder fires once in two turns, hence 120 and not 60. Six cylinders at 1440
    // rpm make 12 * 6 = 72 bangs, about 14 ms apart.
    const int firings = static_cast<int>(rpm / 120 * kLoopSeconds) * build.cylinders;
    const float gap = kLoopSeconds / static_cast<float>(firings);
    Wave clatter = Wave::Shot(0.012f);
    clatter.AddNoise(7).BandPass(2200, 0.8f).Strike(0.0004f, 0.0025f);
    RandomStream jitter(3);
    for (int i = 0; i < firings; ++i) {
        // Reseeding by cylinder gives each one the same strength and lag in every cycle, and that
        // repeating pattern is the burble. `jitter` runs on through the loop, so no two cycles are
        // quite alike.
        RandomStream cylinder(static_cast<unsigned>(i % build.cylinders) * 7919 + 1);
        const float strength = (1 + cylinder.Range(-1, 1) * build.unevenness) * jitter.Range(0.85f, 1.15f);
        // Counted in gaps. Even the Eight lags at most 0.275 + 0.05 = 0.325 of a gap, so firings
        // keep their order and the last one starts inside the loop.
        const float lag = cylinder.Range(0, 0.5f) * build.unevenness + jitter.Range(0, 0.05f);
        const float at = (static_cast<float>(i) + lag) * gap;
        wave.AddRing(build.pipeHertz, 0.008f, strength, at)
            .AddRing(build.pipeHertz * 2.9f, 0.004f, strength * (loaded ? 0.7f : 0.3f), at)
            .AddRing(build.pipeHertz * 7.3f, 0.0015f, strength * (loaded ? 0.5f : 0.1f), at)
            .Add(clatter, build.clatter * jitter.Range(1, 4), at);
    }
    wave.Overdrive(loaded ? 2.4f : 1.1f).LowPass(loaded ? 3800 : 1700);
}

/// 0 while the low-rev loops sound alone, 1 once the high-rev ones do.
float HighShare(const SoundParameters& p) { return std::clamp((p[kRpm] - 1900) / 1700, 0.f, 1.f); }

SoundEvent::Loop CombustionLoop(const Build& build, bool high, bool loaded, bool fromCabin) {
    const float rpm = high ? kHighRpm : kLowRpm;
    const std::string name = "Engine" + build.name + (high ? "High" : "Low") + (loaded ? "Loaded" : "Coasting");
    // The recipe must hold a copy of `build`, because the reference is to a temporary of the
    // caller's that is gone once its statement ends.
    const Clip clip = LoopClip(name, kLoopSeconds, [=](Wave& wave) {
        Combust(wave, build, rpm, loaded);
        if (fromCabin) wave.LowPass(650);
    });
    return {clip, [=](const SoundParameters& p) {
                // Full load tone is reached at a third of full load, and negative load counts as
                // coasting.
                const float load = std::clamp(p[kLoad] * 3, 0.f, 1.f);
                const float share = (high ? HighShare(p) : 1 - HighShare(p)) * (loaded ? load : 1 - load);
                const float running = std::min(p[kRpm] / 600, 1.f);
                const float loudness = (0.13f + p[kRpm] / 45000) * (loaded ? 1.15f : 1);
                // The four shares add up to 1, and their square roots keep the total power even
                // through a crossfade: at 2750 rpm and load 1/6 each share is 0.25 and its root
                // 0.5. The pitch brings both loops to the same revs: at 2280 rpm the low one plays
                // at 1.58 and the high one at 0.5.
                return SoundLevel{std::sqrt(share) * running * loudness, p[kRpm] / rpm};
            }};
}

SoundEvent::Loop MotorLoop() {
    const Clip whine = LoopClip("EngineElectric", kLoopSeconds, [](Wave& wave) {
        // Whole frequencies fit the one-second loop exactly, and so does the beat of 456 against
        // 459, three times a second.
        wave.AddHarmonics(114, 6, 1.4f, 0.6f).AddSine(456, 0.5f).AddSine(459, 0.3f).AddSine(1368, 0.12f);
    });
    return {whine, [](const SoundParameters& p) {
                // Negative load sounds as strong as positive. At 7000 rpm and load 1 the volume is
                // 0.33 and the pitch 2.
                return SoundLevel{p[kRpm] / 32000 * (1 + std::abs(p[kLoad]) * 0.5f), p[kRpm] / 3500};
            }};
}

Clip Backfire(unsigned take) {
    return ShotClip("Backfire", 0.4f, [=](Wave& wave) {
        RandomStream dice(take);
        Wave pop = Wave::Shot(0.15f);
        pop.AddNoise(take).LowPass(1900).Strike(0.0005f, 0.018f).AddRing(dice.Range(85, 130), 0.025f);
        // The echoing second pop starts at 0.13 s at the latest and lasts 0.15 s, within the 0.4 s
        // clip.
        wave.Add(pop).Add(pop, 0.5f, dice.Range(0.06f, 0.13f)).Overdrive(3);
    });
}

void Crank(Wave& wave) {
    wave.AddSweep([](float t) { return 240 + 160 * t + 40 * std::sin(t * 75); }, 0.3f).Overdrive(3).LowPass(1400);
    // Six strokes, from 0.02 to 0.445 s. They come after the overdrive and the filter, which
    // therefore touch only the whine.
    for (float at = 0.02f; at < 0.45f; at += 0.085f) wave.AddRing(75, 0.025f, 2, at);
}

void Stall(Wave& wave) {
    // Six beats that sink from 85 to 60 Hz and weaken while the gaps between them widen, from
    // 0.057 to 0.113 s.
    for (float i = 0; i < 6; ++i) wave.AddRing(85 - i * 5, 0.03f, 1 - i * 0.14f, i * (0.05f + i * 0.007f));
}

/// What every engine can do besides running: start, stall, back-fire, spool its turbo and burn its boost.
SoundEvent Fittings() {
    const Clip whistle = LoopClip("Turbo", 1, [](Wave& w) { w.AddNoise(4).BandPass(3300, 25).AddSine(3300, 0.03f); });
    const Clip roar = LoopClip("Boost", 1, [](Wave& w) { w.AddNoise(5).BandPass(700, 0.5f).Overdrive(2); });
    const Clip hiss = ShotClip("BlowOff", 0.45f, [](Wave& wave) {
        wave.AddNoise(6).BandPass(3600, 1.6f).Strike(0.01f, 0.12f).Shape([](float t) { return 2 + std::sin(t * 150); });
    });
    // Shots name their parameter as text, so the names must match the list. The value ranges on
    // "AdditionalSounds", 1, 2 and 3 to 5, must not overlap.
    return {
        .name = "Engine",
        .parameters = {"RPM", "Load", "Turbo", "TurboBlowOff", "AdditionalSounds", "Boost"},
        .loops = {{whistle, [](auto& p) { return SoundLevel{p[kTurbo] * 0.035f, 0.5f + p[kTurbo] * 0.8f}; }},
                  {roar, [](auto& p) { return SoundLevel{p[kBoost] * 0.25f, 0.8f + p[kRpm] / 12000}; }}},
        .shots = {{{hiss}, 0.14f, "TurboBlowOff", 0.2f, 1},
                  {{ShotClip("EngineStart", 0.55f, Crank)}, 0.3f, "AdditionalSounds", 1, 1},
                  {{ShotClip("EngineStop", 0.7f, Stall)}, 0.35f, "AdditionalSounds", 2, 2},
                  {{Backfire(1), Backfire(2), Backfire(3)}, 0.3f, "AdditionalSounds", 3, 5}},
        .fullVolumeRange = 6,
    };
}

SoundEventRef MakeEngineSound(EngineVoice voice, bool fromCabin) {
    static const SoundEvent fittings = Fittings();
    SoundEvent event = fittings;
    if (voice == EngineVoice::Electric) {
        event.loops.push_back(MotorLoop());
        // Drops the start, stop, blow-off and back-fire. The turbo and boost loops stay, silent
        // while their parameters are 0.
        event.shots.clear();
    } else {
        for (const bool high : {false, true}) {
            for (const bool loaded : {false, true}) {
                event.loops.push_back(CombustionLoop(BuildOf(voice), high, loaded, fromCabin));
            }
        }
    }
    return std::make_shared<SoundEvent>(std::move(event));
}

}  // namespace

SoundEventRef EngineSound(EngineVoice voice, bool fromCabin) {
    static std::map<std::pair<EngineVoice, bool>, SoundEventRef> made;
    // A missing key inserts an empty reference, which the next line fills. The map has no lock, so
    // calls must not overlap.
    SoundEventRef& event = made[{voice, fromCabin}];
    if (!event) event = MakeEngineSound(voice, fromCabin);
    return event;
}

}  // namespace content
