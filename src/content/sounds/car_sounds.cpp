/*
 * Synthesises the sounds of a car, its engine aside, from seeded noise, rings and sweeps. Recipes
 * paint into a Wave, LoopClip and ShotClip turn them into clips, and small level functions map
 * live parameters to a volume and a pitch. Tyres, Scrape and Takes bundle these into events, and
 * MakeCarSounds gathers the whole set, which CarSounds::Get builds once and then shares.
 */
#include "content/sounds/car_sounds.h"

#include <algorithm>
#include <cmath>

#include "content/sounds/wave.h"
#include "engine/core/random.h"

namespace content {
namespace {

using namespace engine;

constexpr float kTurn = 2 * kPi;

SoundEventRef Share(SoundEvent event) { return std::make_shared<SoundEvent>(std::move(event)); }

/// Small hard things striking at random: stones under a tyre, glass on the road.
void Scatter(Wave& wave, unsigned seed, int count, float seconds, float lowHertz, float highHertz, float ring) {
    // The dice are seeded here instead of drawn from a shared stream, so one recipe's pebbles do
    // not depend on which other sounds were made before it.
    RandomStream dice(seed);
    for (int i = 0; i < count; ++i) {
        wave.AddRing(dice.Range(lowHertz, highHertz), ring, dice.Range(0.1f, 1), dice.Range(0, seconds));
    }
}

void Squeal(Wave& wave) {
    // The wobbles run at 7, 23, 5 and 31 turns a second. Whole numbers bring each back to its
    // starting phase at the end of the two-second loop in Tyres, so the pitch does not jump at the
    // seam.
    wave.AddSweep([](float t) { return 880 + 22 * std::sin(kTurn * 7 * t) + 14 * std::sin(kTurn * 23 * t); }, 0.5f)
        .AddSweep([](float t) { return 1310 + 40 * std::sin(kTurn * 5 * t) + 25 * std::sin(kTurn * 31 * t); }, 0.22f)
        .Add(wave.Blank().AddNoise(11).BandPass(1050, 5).Normalise())
        .Overdrive(1.6f);
}

SoundEventRef Tyres(const std::string& name, Recipe rolling, float rollingGain, Recipe sliding, float slidingGain) {
    // These index the parameters by position, so they must keep the order of the `.parameters`
    // list below.
    enum { kSlip, kSpeed };
    const auto roll = [=](const SoundParameters& p) {
        return SoundLevel{rollingGain * InverseLerp(0, 35, p[kSpeed]), 0.7f + 0.7f * InverseLerp(0, 50, p[kSpeed])};
    };
    const auto slide = [=](const SoundParameters& p) {
        // Slip of 2.05 lies halfway from 1.1 to 3 and gives 0.5. At speed 2.5, halfway from -1 to
        // 6, the volume is a quarter of slidingGain and the pitch 0.88 + 0.1 = 0.98.
        const float slip = InverseLerp(1.1f, 3, p[kSlip]);
        return SoundLevel{slidingGain * slip * InverseLerp(-1, 6, p[kSpeed]), 0.88f + 0.2f * slip};
    };
    return Share({.name = name,
                  .parameters = {"Slip", "Speed"},
                  .loops = {{LoopClip(name + "Roll", 2, std::move(rolling)), roll},
                            {LoopClip(name + "Slide", 2, std::move(sliding)), slide}}});
}

SoundEventRef Scrape() {
    enum { kSpeed, kSinceContact };
    const Clip clip = LoopClip("Scrape", 1.5f, [](Wave& wave) {
        // Each band is filtered on its own blank wave, since a filter run on `wave` itself would
        // also cut the bands already added.
        for (const float hertz : {640.f, 1480.f, 2350.f, 3900.f})
            wave.Add(wave.Blank().AddNoise(12).BandPass(hertz, 12), 6);
        Scatter(wave, 13, 160, 1.5f, 500, 4000, 0.003f);
        wave.Overdrive(2);
    });
    const auto level = [](const SoundParameters& p) {
        // The second range runs backwards: 0.04 after contact gives full volume and 0.25 gives
        // silence, so the scrape fades out instead of stopping dead. At 0.145 and speed 7 both
        // factors are 0.5 and the volume is 0.075.
        return SoundLevel{0.3f * InverseLerp(0, 14, p[kSpeed]) * InverseLerp(0.25f, 0.04f, p[kSinceContact]),
                          0.7f + p[kSpeed] / 60};
    };
    return Share({.name = "Scrape", .parameters = {"Speed", "Time"}, .loops = {{clip, level}}});
}

/// A thump, the ring of the panels, and their crunch as they fold. `weight` runs from 0 to 1.
void Crash(Wave& wave, float weight, unsigned seed) {
    RandomStream dice(seed);
    // The pitch drops quickly from its start: 160 to 50 Hz at weight 1, about 203 to 93 Hz at
    // weight 0.05. Strike comes before Add, so it shapes the sweep alone and the noise keeps its
    // own shorter decay.
    wave.AddSweep([=](float t) { return 95 - 45 * weight + 110 * std::exp(-t * 35); }, 1.6f)
        .Strike(0.002f, 0.05f + 0.12f * weight)
        .Add(wave.Blank().AddNoise(seed).LowPass(1500 + 2500 * weight).Strike(0.001f, 0.025f + 0.09f * weight), 2);
    for (int panel = 0; panel < 9; ++panel) {
        wave.AddRing(dice.Range(170, 1500), dice.Range(0.02f, 0.05f + 0.08f * weight), 0.22f);
    }
    // The crunch gets a separate wave so that its Strike leaves the thump and the panels alone. At
    // weight 1 it is 190 hits spread over 0.82 s, which fits the 1.2 s clip that Takes makes.
    Wave crunch = wave.Blank();
    Scatter(crunch, seed, static_cast<int>(20 + 170 * weight), 0.12f + 0.7f * weight, 250, 3200, 0.006f);
    wave.Add(crunch.Strike(0.01f, 0.1f + 0.16f * weight), 0.9f).Overdrive(1.5f + 2 * weight);
}

void Shatter(Wave& wave, float amount, unsigned seed) {
    Scatter(wave, seed, static_cast<int>(15 + 90 * amount), 0.2f + 0.6f * amount, 2600, 9500, 0.022f);
    wave.Strike(0.002f, 0.1f + 0.2f * amount)
        .Add(wave.Blank().AddNoise(seed).HighPass(2500).Strike(0.001f, 0.02f + 0.05f * amount), 2);
}

/// An event of three takes of one sound.
SoundEventRef Takes(const std::string& name, void (*recipe)(Wave&, float, unsigned), float size, float gain) {
    SoundEvent::Shot shot{.gain = gain};
    for (unsigned take = 1; take <= 3; ++take) {
        // The takes differ only by their seeds, 17, 34 and 51. Larger sizes get longer clips: 0.76
        // s at size 0.45.
        shot.takes.push_back(ShotClip(name, 0.4f + 0.8f * size, [=](Wave& wave) { recipe(wave, size, take * 17); }));
    }
    return Share({.name = name, .shots = {shot}, .fullVolumeRange = 12});
}

CarSounds MakeCarSounds() {
    const Clip wind = LoopClip("Wind", 4, [](Wave& wave) {
        // The swell takes two seconds, so the four-second loop holds exactly two, and its factor
        // stays between 3 and 5.
        wave.AddNoise(14).BandPass(420, 0.6f).LowPass(1600).Shape([](float t) { return 4 + std::sin(kTurn * t / 2); });
    });
    const Clip knock = ShotClip("Suspension", 0.25f, [](Wave& w) { w.AddRing(70, 0.04f).AddRing(190, 0.015f, 0.5f); });
    // The 2 is the span in seconds over which stones fall. It must match the loop length in Tyres,
    // or part of the loop would have no stones.
    const auto stones = [](int count) {
        return [=](Wave& wave) { Scatter(wave.AddNoise(15, 3).LowPass(350), 16, count, 2, 700, 3800, 0.0015f); };
    };
    const auto rumble = [](float hertz) {
        return [=](Wave& wave) { wave.AddNoise(17).LowPass(hertz).LowPass(hertz * 2); };
    };
    const auto gust = [](const SoundParameters& p) {
        return SoundLevel{0.3f * InverseLerp(12, 65, p[0]), 0.7f + p[0] / 70};
    };
    return {
        .tyresOnRoad = Tyres("TyresOnRoad", rumble(420), 0.16f, Squeal, 0.2f),
        .tyresOnSoil = Tyres("TyresOnSoil", rumble(220), 0.3f, rumble(1100), 0.3f),
        .tyresOnGravel = Tyres("TyresOnGravel", stones(400), 0.22f, stones(2200), 0.3f),
        .scrape = Scrape(),
        .wind = Share({.name = "Wind", .parameters = {"Speed"}, .loops = {{wind, gust}}}),
        .suspension = Share({.name = "Suspension",
                             .parameters = {"SuspensionForce", "SuspensionPos"},
                             .shots = {{.takes = {knock}, .gain = 0.35f}}}),
        .lightImpact = Takes("LightImpact", Crash, 0.05f, 0.5f),
        .mediumImpact = Takes("MediumImpact", Crash, 0.45f, 0.75f),
        .heavyImpact = Takes("HeavyImpact", Crash, 1, 0.9f),
        .fewShards = Takes("FewShards", Shatter, 0.1f, 0.3f),
        .someShards = Takes("SomeShards", Shatter, 0.5f, 0.4f),
        .manyShards = Takes("ManyShards", Shatter, 1, 0.5f),
        .glassBreak = ShotClip("GlassBreak", 0.9f, [](Wave& wave) { Shatter(wave, 0.6f, 18); }),
        .windLoop = wind,
    };
}

}  // namespace

// The static is initialised at the first call, once even if threads arrive together, and the
// reference holds until the program ends.
const CarSounds& CarSounds::Get() {
    static const CarSounds sounds = MakeCarSounds();
    return sounds;
}

}  // namespace content
