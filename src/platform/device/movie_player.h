#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "platform/device/movie.h"

namespace engine {
struct Overlay;
class Texture;
}  // namespace engine

namespace platform {

/// Shows a movie over everything, without controls, filling the screen and keeping its shape. It outlives scenes, and
/// destroys itself at the movie's end.
class MoviePlayer : public engine::Component {
public:
    /// A relative path is one in the game's assets. Empty, with a logged error, when the file cannot be played.
    static engine::Ref<MoviePlayer> Play(const std::filesystem::path& file, engine::Color background);

    MoviePlayer(std::unique_ptr<Movie> movie, engine::Color background)
        : _movie(std::move(movie)), _background(background) {}

private:
    void OnEnable() override;
    void OnFrame() override;
    void Draw(engine::Overlay& overlay);

    std::unique_ptr<Movie> _movie;
    engine::Color _background;
    double _framesDue = 1;
    bool _hasNewPicture = false;
    std::shared_ptr<engine::Texture> _picture;
};

}  // namespace platform
