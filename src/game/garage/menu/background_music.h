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

    /// Raised a frame after each request for the track; the component answers it with the next request.
    engine::Event<> OnTrackComplete;

    /// Starts the play routine again.
    void PlayMusic();

private:
    void OnEnable() override;
    void OnStart() override;
    /// Asks for the track, unless it is playing, and a frame later raises OnTrackComplete.
    engine::Routine Play();

    engine::RoutineHandle _playing;
    bool _shuffled = false;  ///< Set when it starts; the first enabling comes before that.
};

}  // namespace game
