#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace engine::ui {

/// Plays short named animations, one at a time.
class Animator final : public Component {
public:
    struct Clip {
        float seconds = 0;
        /// Poses the objects for a moment of the clip, from 0 to 1.
        std::function<void(float progress)> pose;
    };

    // Set by the template.
    std::map<std::string, Clip, std::less<>> clips;
    bool unscaledTime = false;

    /// Plays that clip from its beginning. A name that it does not have is ignored.
    void Trigger(std::string_view name);
    /// Nothing when it has no such clip.
    std::optional<float> ClipLength(std::string_view name) const;

private:
    void OnFrame() override;

    std::optional<Clip> _playing;
    float _elapsed = 0;
};

}  // namespace engine::ui
