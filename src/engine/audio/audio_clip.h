#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;
using Clip = std::shared_ptr<const AudioClip>;

/// A mono sound. It knows its length from the start, and makes its samples when somebody first needs them.
class AudioClip {
public:
    static constexpr float kEnvelopeBlock = 0.01f;  ///< Seconds.

    using Synthesiser = std::function<std::vector<float>()>;

    static Clip Synthesised(std::string name, float seconds, int sampleRate, Synthesiser synthesiser);
    /// Reads the bytes of a WAV, FLAC or Ogg file. Broken ones are logged, and give no clip.
    static Clip Decode(std::string name, std::string_view file);

    /// The bytes of a FLAC file that `Decode` reads back.
    std::string Encode() const;

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }  ///< Seconds.
    int SampleRate() const { return _sampleRate; }
    std::span<const float> Samples() const;

    /// The loudest sample, as a share of full scale.
    float Peak() const;
    /// The loudest sample from `seconds` to 20 ms later; 0 outside the clip.
    float PeakNear(float seconds) const;

private:
    std::string _name;
    float _length = 0;
    int _sampleRate = 0;
    mutable Synthesiser _synthesiser;
    mutable std::vector<float> _samples;
    mutable std::vector<float> _envelope;  ///< The loudest sample of each `kEnvelopeBlock`.
};

}  // namespace engine
