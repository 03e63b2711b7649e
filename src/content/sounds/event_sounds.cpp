/*
 * Synthesises the clips for the special events. Each recipe paints into a blank Wave whose length
 * is set in MakeEventSounds, yet many place their hits and swells at fixed times, so a length and
 * its recipe must change together. EventSounds::Get makes the set once, and All lists it for
 * registration by name.
 */
#include "content/sounds/event_sounds.h"

#include <cmath>

#include "content/sounds/wave.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace content {
namespace {

using namespace engine;

/// Rises from 0 and falls back once in `period` seconds.
Wave::OfTime Swelling(float period) {
    // A squared sine, so it never goes negative and repeats every period: with 4 it is 0 at 0 s, 1
    // at 2 s and 0 again at 4 s.
    return [=](float t) { return Square(std::sin(kPi * t / period)); };
}

// `like` only lends its length and is left unchanged. The pitch starts at three times `hertz` and
// falls to it, 126 to 42 Hz in Slam.
Wave Thud(const Wave& like, float hertz, float decay) {
    return like.Blank().AddSweep([=](float t) { return hertz * (1 + 2 * std::exp(-t * 25)); }).Strike(0.002f, decay);
}

/// Many small things knocking together, ever more faintly.
Recipe Knocks(int count, float seconds, Vec2 hertz, float ring) {
    return [=](Wave& wave) {
        RandomStream dice{static_cast<uint64_t>(count)};
        for (int i = 0; i < count; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(count);
            // Later knocks are weaker and may come up to 30% early, which breaks the even beat.
            // The last of 7 over 0.3 s has share 6/7, strength 0.14 and a start between 0.18 and
            // 0.26 s.
            wave.AddRing(dice.Range(hertz.x, hertz.y), ring, 1 - share, seconds * share * dice.Range(0.7f, 1));
        }
        wave.Add(Thud(wave, 90, 0.06f), 1.5f);
    };
}

void Siren(Wave& wave) {
    wave.AddSweep([](float t) { return 420 + 330 * Repeat(t, 0.45f) / 0.45f; }).Overdrive(4).LowPass(2200);
    // The pitch climbs from 420 to 750 Hz and snaps back every 0.45 s. The swell has the same
    // period, so it is silent at each snap, and it follows the overdrive, which would otherwise
    // flatten it.
    wave.Shape(Swelling(0.45f));
}

void Slam(Wave& wave) {
    wave.Add(Thud(wave, 42, 0.3f), 2).Add(wave.Blank().AddNoise(3).LowPass(1800).Strike(0.001f, 0.07f), 2);
    for (const float hertz : {163.f, 271.f, 419.f, 688.f}) wave.AddRing(hertz, 0.28f, 0.25f);
    wave.Overdrive(2.5f).Echo(0.16f, 0.25f);
}

void Foundry(Wave& wave) {
    // The filter comes before the hum is added and so dulls the noise alone. The hiss below swells
    // twice in the eight-second loop and is at 0 at the seam.
    wave.AddNoise(5, 3).LowPass(140).AddHarmonics(50, 5, 1.5f, 0.12f);
    wave.Add(wave.Blank().AddNoise(6).BandPass(3200, 1).Shape(Swelling(4)), 0.08f);
    for (const float at : {0.4f, 2.9f, 3.3f, 6.1f}) wave.AddRing(510 + at * 40, 0.2f, 0.1f, at);
}

void Crowd(Wave& wave) {
    wave.AddNoise(8).BandPass(900, 1.2f).Add(wave.Blank().AddNoise(9).BandPass(2100, 2).Shape(Swelling(2)), 0.4f);
    for (const float at : {0.3f, 0.55f, 0.8f, 2.2f, 2.45f}) wave.AddRing(830, 0.09f, 0.25f, at);  // Cowbells.
}

void Squash(Wave& wave) {
    wave.Add(Thud(wave, 75, 0.12f), 1.5f).Add(wave.Blank().AddNoise(11).BandPass(700, 2).Strike(0.003f, 0.09f), 3);
    wave.Overdrive(2);
}

void Wail(Wave& wave) {
    // The pitch rises from 380 to about 900 Hz at 0.75 s and then sinks, with a tremor of 16 Hz
    // some seven times a second.
    wave.AddSweep([](float t) { return 380 + 520 * std::sin(t * 2.1f) + 16 * std::sin(t * 44); }).Strike(0.12f, 0.5f);
    wave.Add(Thud(wave, 55, 0.2f), 1.2f).Echo(0.21f, 0.35f);
}

void Shimmer(Wave& wave) {
    // A factor of 1.26 is about four semitones, so every third step is an octave up: 440, 880 and
    // 1760 Hz at steps 0, 3 and 6.
    for (int step = 0; step < 7; ++step) wave.AddRing(440 * std::pow(1.26f, step), 0.3f, 1, 0.06f * step);
}

void Warp(Wave& wave) {
    wave.AddSweep([](float t) { return 90 * std::exp(t * 2.4f) * (1 + 0.1f * std::sin(t * 70)); });
    wave.Add(wave.Blank().AddNoise(13).BandPass(1400, 1.5f), 0.8f).Strike(0.05f, 0.4f).Echo(0.13f, 0.4f);
}

/// A diminished chord.
void Whistle(Wave& wave) {
    for (const float hertz : {311.f, 370.f, 440.f}) wave.AddHarmonics(hertz, 4, 2);
    wave.Add(wave.Blank().AddNoise(14).BandPass(1500, 2), 0.8f).Strike(0.2f, 0.7f).Echo(0.3f, 0.35f);
}

void Steam(Wave& wave) {
    wave.AddNoise(15).BandPass(900, 0.8f).Shape([](float t) {
        const float since = Repeat(t, 0.2f);
        // Each puff opens within 10 ms instead of clicking, and has faded to about 4% when the
        // next begins. Eight of them fill the 1.6 s loop.
        return Clamp01(since * 100) * std::exp(-since * 16);
    });
    wave.Add(wave.Blank().AddNoise(16).LowPass(110), 3);
}

/// Wind, crickets, an owl and a far bell.
void Night(Wave& wave) {
    wave.AddNoise(17).BandPass(420, 3).Shape([](float t) { return 0.4f + Swelling(6)(t); });
    const Wave chirp = Wave::Shot(0.24f).AddSine(4200).Shape(Swelling(0.06f));
    // Each chirp is four short pulses. Fifteen at 0.8 s spacing make 12 s, the length of the loop,
    // so the rhythm carries on across the seam.
    for (int i = 0; i < 15; ++i) wave.Add(chirp, 0.025f, 0.8f * i);
    const Wave hoot = Wave::Shot(0.4f).AddSine(340).Shape(Swelling(0.4f));
    wave.Add(hoot, 0.14f, 7).Add(hoot, 0.12f, 7.55f);
    for (const float hertz : {196.f, 233.f, 392.f, 587.f}) wave.AddRing(hertz, 1.1f, 0.07f, 1);
}

EventSounds MakeEventSounds() {
    return {
        .siren = ShotClip("Siren", 1.35f, Siren),
        .slam = ShotClip("Slam", 1.6f, Slam),
        .sizzle = ShotClip("Sizzle", 1.8f, [](Wave& wave) { wave.AddNoise(4).HighPass(2500).Strike(0.03f, 0.45f); }),
        .foundry = LoopClip("Foundry", 8, Foundry),
        .clatter = ShotClip("Clatter", 0.5f, Knocks(7, 0.3f, {280, 900}, 0.025f)),
        .crowd = LoopClip("Crowd", 4, Crowd),
        .grenade = ShotClip("Grenade", 0.7f, Squash),
        .soul = ShotClip("Soul", 2.2f, Wail),
        .rattle = ShotClip("Rattle", 0.9f, Knocks(22, 0.7f, {1900, 4200}, 0.04f)),
        .shield = ShotClip("Shield", 1.6f, Shimmer),
        .warp = ShotClip("Warp", 1.6f, Warp),
        .whistle = ShotClip("Whistle", 3, Whistle),
        .steam = LoopClip("Steam", 1.6f, Steam),
        .night = LoopClip("Night", 12, Night),
    };
}

}  // namespace

const EventSounds& EventSounds::Get() {
    static const EventSounds sounds = MakeEventSounds();
    return sounds;
}

// Listed by hand: a clip left out here is not registered by RegisterSounds.
std::vector<Clip> EventSounds::All() const {
    return {siren, slam, sizzle, foundry, clatter, crowd, grenade, soul, rattle, shield, warp, whistle, steam, night};
}

}  // namespace content
