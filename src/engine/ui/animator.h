#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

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

    /// Plays `clip` whenever the bool `parameter` becomes `value`.
    struct Transition {
        std::string parameter;
        bool value = true;
        std::string clip;
    };

    // Set by the template.
    std::map<std::string, Clip, std::less<>> clips;
    std::vector<Transition> transitions;
    bool unscaledTime = false;

    /// The same name always gives the same id.
    static int StringToHash(std::string_view name);
    /// Every bool parameter is false until it is set.
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;

    /// Plays that clip from its beginning. A name that it does not have is ignored.
    void Trigger(std::string_view name);
    /// Nothing when it has no such clip.
    std::optional<float> ClipLength(std::string_view name) const;

private:
    void OnFrame() override;

    std::map<int, bool> _bools;
    std::optional<Clip> _playing;
    float _elapsed = 0;
};

}  // namespace engine::ui
