#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace game {

/// Plays one of its tracks, picked at random, over and over while it is enabled.
class BackgroundMusic final : public engine::Component {
public:
    // Set by the template.
    std::vector<std::string> _music;

    /// Starts the track, unless it is playing.
    void PlayMusic();

private:
    void OnStart() override;
    void OnFrame() override { PlayMusic(); }
};

}  // namespace game
