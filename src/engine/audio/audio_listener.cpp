/*
 * Keeps the enabled listeners in the order in which they were enabled and passes the place,
 * rotation and velocity of the last one to the mixer, which is left alone while there is none.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/mixer.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

std::vector<AudioListener*> listeners;

}  // namespace

void AudioListener::PlaceEars() {
    if (listeners.empty()) return;
    AudioListener& ears = *listeners.back();
    ears._place.Follow(ears.Object().Position());
    Mixer::PlaceEars(ears._place.position, ears.Object().Rotation(), ears._place.velocity);
}

void AudioListener::OnEnable() { listeners.push_back(this); }

void AudioListener::OnDisable() { std::erase(listeners, this); }

}  // namespace engine
