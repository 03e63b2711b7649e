/*
 * Owns the one OpenAL device and context, whether it feeds speakers or memory, and the sources
 * that voices play through. A voice must be tuned before it is started, since `Tune` creates the
 * source that `Start` gives a buffer. Each clip is uploaded once per opening and its buffer shared
 * by all voices. Closing leaves voices with stale source ids, which they recognise by comparing
 * `opening`.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <map>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/scene/head_start.h"

namespace engine {
namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
// Goes up with every `Close`, and both ways of opening close first, so no two contexts share a
// number.
int opening = 0;
// The key shares ownership of the clip, so its address cannot pass to another clip while the
// buffer is cached.
std::map<Clip, ALuint> buffers;

/// The library's axes are right-handed.
Vec3 Flip(Vec3 v) { return {v.x, v.y, -v.z}; }

bool Open(ALCdevice* opened, const ALCint* attributes) {
    device = opened;
    context = device ? alcCreateContext(device, attributes) : nullptr;
    if (!context) {
        // Also releases a device that opened but got no context.
        Mixer::Close();
        return false;
    }
    // The `al` calls act on the current context, so this has to precede them.
    alcMakeContextCurrent(context);
    alDopplerFactor(0.5f);
    HeadStart::Begin();
    return true;
}

ALuint BufferOf(const Clip& clip) {
    // A new entry starts at 0, which is no buffer's id. The reference writes the generated id
    // straight into the map.
    ALuint& buffer = buffers[clip];
    if (buffer == 0) {
        const std::span<const float> samples = clip->Samples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                     clip->SampleRate());
    }
    return buffer;
}

}  // namespace

bool Mixer::OpenSpeakers() {
    Close();
    return Open(alcOpenDevice(nullptr), nullptr);
}

bool Mixer::OpenMemory() {
    Close();
    // Pairs of attribute and value, ended by a 0. Stereo floats are what `Render` hands over.
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kSampleRate,
                             ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

void Mixer::Close() {
    if (context) {
        // The order matters: a context is released before it is destroyed, and destroyed before
        // its device closes.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(context, nullptr));
    }
    if (device) alcCloseDevice(std::exchange(device, nullptr));
    buffers.clear();
    ++opening;
}

bool Mixer::IsOpen() { return context != nullptr; }

void Mixer::Render(std::span<float> stereo) {
    // OpenAL counts frames, not values: a span of 2048 floats is 1024 frames.
    alcRenderSamplesSOFT(device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

void Mixer::PlaceEars(Vec3 position, Quat rotation, Vec3 velocity) {
    // Forward, then up: OpenAL reads the two vectors as six floats in a row.
    const Vec3 orientation[] = {Flip(rotation * Vec3(0, 0, 1)), Flip(rotation * Vec3(0, 1, 0))};
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    alListener3f(AL_VELOCITY, velocity.x, velocity.y, -velocity.z);
    alListenerfv(AL_ORIENTATION, &orientation[0].x);
}

Voice::Voice(Voice&& other) noexcept { *this = std::move(other); }

// Swapping leaves each source with exactly one voice; a plain copy would have two of them delete
// it.
Voice& Voice::operator=(Voice&& other) noexcept {
    std::swap(_source, other._source);
    std::swap(_opening, other._opening);
    std::swap(_started, other._started);
    return *this;
}

// A new context may hand out the same ids again, so the number alone does not prove that the
// source is this voice's.
bool Voice::HasSource() const { return _source != 0 && _opening == opening; }

void Voice::Tune(float gain, float pitch, const SoundPlace* place) {
    if (!HasSource()) {
        _source = 0;
        _started = false;
        _opening = opening;
        alGenSources(1, &_source);
    }
    const SoundPlace at = place ? *place : SoundPlace{};
    alSourcef(_source, AL_GAIN, std::max(gain, 0.f));
    // OpenAL wants a pitch above 0 and a gain that is not negative.
    alSourcef(_source, AL_PITCH, std::max(pitch, 0.01f));
    // Without a place the position is taken relative to the ears, so the sound moves along with
    // them.
    alSourcei(_source, AL_SOURCE_RELATIVE, place == nullptr);
    alSourcef(_source, AL_REFERENCE_DISTANCE, at.fullVolumeRange);
    // A source with some size does not jump from ear to ear when the listener stands next to it.
    alSourcef(_source, AL_SOURCE_RADIUS, place ? at.fullVolumeRange / 2 : 0);
    alSource3f(_source, AL_POSITION, at.position.x, at.position.y, -at.position.z);
    alSource3f(_source, AL_VELOCITY, at.velocity.x, at.velocity.y, -at.velocity.z);
}

void Voice::Start(const Clip& clip, bool loop, float fromSeconds) {
    if (!HasSource()) return;  // Every source is taken: the next `Tune` asks again.
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcei(_source, AL_LOOPING, loop);
    alSourcef(_source, AL_SEC_OFFSET, fromSeconds);
    alSourcePlay(_source);
    _started = true;
}

// Deletes the source instead of just halting it, which returns it to the device's limited supply.
// The next `Tune` asks for another.
void Voice::Stop() {
    if (HasSource()) alDeleteSources(1, &_source);
    _source = 0;
}

}  // namespace engine
