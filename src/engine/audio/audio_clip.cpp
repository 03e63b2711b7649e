/*
 * Makes clips from a synthesiser or from the bytes of a sound file, and serves their samples and a
 * coarse envelope of their loudness. Both are made on demand and kept in mutable members:
 * `Samples` runs the synthesiser, and the first `PeakNear` builds the envelope from `Samples`.
 * Decoding and encoding go through libsndfile, which reads and writes a `MemoryFile` by way of
 * callbacks.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <sndfile.hh>

#include "engine/core/log.h"
#include "engine/scene/head_start.h"

namespace engine {
namespace {

/// A file in memory, for a library that wants to seek.
struct MemoryFile {
    std::string bytes;
    sf_count_t cursor = 0;

    sf_count_t Size() const { return static_cast<sf_count_t>(bytes.size()); }
    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }

    static sf_count_t Length(void* self) { return Of(self).Size(); }
    static sf_count_t Tell(void* self) { return Of(self).cursor; }

    // The clamp keeps the cursor within 0..`Size()`. `Read` and `Write` rely on that, as
    // `std::string` throws for a position past its end.
    static sf_count_t Seek(sf_count_t offset, int origin, void* self) {
        MemoryFile& file = Of(self);
        const sf_count_t base = origin == SEEK_CUR ? file.cursor : origin == SEEK_END ? file.Size() : 0;
        return file.cursor = std::clamp<sf_count_t>(base + offset, 0, file.Size());
    }

    static sf_count_t Read(void* target, sf_count_t count, void* self) {
        MemoryFile& file = Of(self);
        // `copy` stops at the end of the string, so a read there returns 0, which the library
        // takes as the end of the file.
        const auto read = static_cast<sf_count_t>(file.bytes.copy(static_cast<char*>(target), count, file.cursor));
        file.cursor += read;
        return read;
    }

    static sf_count_t Write(const void* source, sf_count_t count, void* self) {
        MemoryFile& file = Of(self);
        // Overwrites what is there and appends the rest: 4 bytes written at 8 of 10 replace two
        // and grow the string to 12. The library can thus go back and complete its header.
        file.bytes.replace(file.cursor, count, static_cast<const char*>(source), count);
        file.cursor += count;
        return count;
    }

    static inline SF_VIRTUAL_IO access{Length, Seek, Read, Write, Tell};
};

/// Reads to the end of the data, not to the length in the header, which a broken file may overstate.
std::vector<float> ReadAsMono(SndfileHandle& file) {
    constexpr int kBlock = 4096;
    const int channels = file.channels();
    std::vector<float> mono, block(static_cast<size_t>(kBlock) * channels);
    while (const sf_count_t frames = file.readf(block.data(), kBlock)) {
        const size_t first = mono.size();
        // The new samples start at 0, which the summing below needs.
        mono.resize(first + frames);
        for (sf_count_t i = 0; i < frames * channels; ++i) {
            // Averages the channels, so the mono sum gets no louder than they are. In stereo,
            // value 5 belongs to frame 2.
            mono[first + i / channels] += block[i] / static_cast<float>(channels);
        }
    }
    return mono;
}

}  // namespace

Clip AudioClip::Synthesised(std::string name, float seconds, int sampleRate, Synthesiser synthesiser) {
    const auto clip = std::make_shared<AudioClip>();
    clip->_name = std::move(name);
    clip->_length = seconds;
    clip->_sampleRate = sampleRate;
    clip->_synthesiser = HeadStart::Give(std::move(synthesiser));
    return clip;
}

Clip AudioClip::Decode(std::string name, std::string_view file) {
    MemoryFile memory{std::string(file)};
    SndfileHandle reader(MemoryFile::access, &memory);
    const auto clip = std::make_shared<AudioClip>();
    // After an error the samples stay empty, so unreadable files and files without sound fail in
    // the same way.
    if (!reader.error()) clip->_samples = ReadAsMono(reader);
    if (clip->_samples.empty()) {
        Log::Error("The sound \"{}\" cannot be read", name);
        return nullptr;
    }
    clip->_name = std::move(name);
    clip->_sampleRate = reader.samplerate();
    clip->_length = static_cast<float>(clip->_samples.size()) / static_cast<float>(clip->_sampleRate);
    return clip;
}

std::string AudioClip::Encode() const {
    MemoryFile memory;
    // The handle is a temporary: it closes at the end of this statement, which completes the file
    // before its bytes are moved out.
    SndfileHandle(MemoryFile::access, &memory, SFM_WRITE, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1, _sampleRate)
        .write(Samples().data(), std::ssize(Samples()));
    return std::move(memory.bytes);
}

std::span<const float> AudioClip::Samples() const {
    // The exchange empties `_synthesiser` before the call, so it runs once and what it captured is
    // freed afterwards.
    if (_synthesiser) _samples = std::exchange(_synthesiser, nullptr)();
    return _samples;
}

float AudioClip::Peak() const {
    // Called only to fill the envelope.
    PeakNear(0);
    return _envelope.empty() ? 0 : *std::ranges::max_element(_envelope);
}

float AudioClip::PeakNear(float seconds) const {
    const auto perBlock = static_cast<size_t>(kEnvelopeBlock * static_cast<float>(_sampleRate));
    // At 44100 Hz a block is 441 samples. Rates below 100 Hz would give blocks of 0, with which
    // the loop could not advance.
    if (_envelope.empty() && perBlock > 0) {
        const std::span<const float> samples = Samples();
        for (size_t start = 0; start < samples.size(); start += perBlock) {
            const auto block = samples.subspan(start, std::min(perBlock, samples.size() - start));
            // `max_element` compares absolute values but returns the signed sample, hence the
            // outer `abs`.
            _envelope.push_back(std::abs(*std::ranges::max_element(block, {}, [](float s) { return std::abs(s); })));
        }
    }
    // Must come before the cast, which is undefined for negative values.
    if (seconds < 0) return 0;
    const auto block = static_cast<size_t>(seconds / kEnvelopeBlock);
    float peak = 0;
    // Two blocks are read because `seconds` may fall late in the first: 0.015 looks at 10 to 30
    // ms. Past the end the loop does not run, and the peak is 0.
    for (size_t i = block; i < std::min(block + 2, _envelope.size()); ++i) peak = std::max(peak, _envelope[i]);
    return peak;
}

}  // namespace engine
