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

private:
    std::string _name;
    float _length = 0;
    int _sampleRate = 0;
    mutable Synthesiser _synthesiser;
    mutable std::vector<float> _samples;
};

}  // namespace engine
