/*
 * Runs the clips of the car, game and event sounds through one check of length, peak, loudness and
 * end points. The caller says whether a clip loops, because the two kinds are held to different
 * rules at their ends.
 */
#include <gtest/gtest.h>

#include "content/sounds/car_sounds.h"
#include "content/sounds/event_sounds.h"
#include "content/sounds/game_sounds.h"

namespace {

using namespace content;
using namespace engine;

// Works from one pass over neighbouring samples, which yields the energy, the peak and the largest
// step between two samples.
void ExpectClean(const Clip& clip, bool loops) {
    SCOPED_TRACE(clip->Name());
    const std::span<const float> samples = clip->Samples();
    // One sample of slack covers rounding when the length is not a whole number of samples.
    EXPECT_NEAR(samples.size(), clip->Length() * clip->SampleRate(), 1);
    double energy = 0;
    float peak = 0, steepest = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        peak = std::max(peak, std::abs(samples[i]));
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    }
    EXPECT_LT(peak, 0.95f);
    // Root mean square, so a single spike in an otherwise silent clip does not pass as sound.
    EXPECT_GT(std::sqrt(energy / samples.size()), 0.04);
    // A loop jumps from its last sample to its first, and that jump may be no larger than the
    // steepest step already inside the clip, or it would click. A one-shot must have ends that
    // agree within 0.001.
    EXPECT_LE(std::abs(samples.front() - samples.back()), loops ? steepest : 0.001f);
}

TEST(Sounds, NoneClipsClicksOrIsSilent) {
    const CarSounds& car = CarSounds::Get();
    std::vector events = {car.tyresOnRoad, car.tyresOnSoil, car.tyresOnGravel, car.scrape,
                          car.wind,        car.suspension,  car.lightImpact,   car.mediumImpact,
                          car.heavyImpact, car.fewShards,   car.someShards,    car.manyShards};
    using enum EngineVoice;
    for (const EngineVoice voice : {Four, Six, Eight, Diesel, Electric}) events.push_back(EngineSound(voice, false));
    for (const SoundEventRef& event : events) {
        // An event's loops and the takes of its shots are held to different end rules, so they are
        // walked separately.
        for (const SoundEvent::Loop& loop : event->loops) ExpectClean(loop.clip, true);
        for (const SoundEvent::Shot& shot : event->shots) {
            for (const Clip& take : shot.takes) ExpectClean(take, false);
        }
    }
    const GameSounds& game = GameSounds::Get();
    for (const Clip& clip : game.All())
        ExpectClean(clip, clip == game.propellers || std::ranges::count(game.menuTracks, clip) > 0);
    const EventSounds& event = EventSounds::Get();
    // These four are the looping ones among the event clips; a clip missing from this list is
    // judged as a one-shot.
    const std::array loops{event.foundry, event.crowd, event.steam, event.night};
    for (const Clip& clip : event.All()) ExpectClean(clip, std::ranges::count(loops, clip) > 0);
}

}  // namespace
