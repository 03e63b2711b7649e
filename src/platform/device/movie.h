#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/bitmap.h"

namespace platform {

/// The pictures of an Ogg Theora file, one after the other. Its sound, if any, is passed over.
class Movie {
public:
    /// Null when the bytes are no such movie.
    static std::unique_ptr<Movie> Open(const std::string& file);
    ~Movie();

    double FramesPerSecond() const;
    /// False at the end.
    bool Advance();
    /// The frame that `Advance` has reached.
    engine::Bitmap Picture() const;

private:
    struct Decoder;
    explicit Movie(std::unique_ptr<Decoder> decoder);

    std::unique_ptr<Decoder> _decoder;
};

}  // namespace platform
