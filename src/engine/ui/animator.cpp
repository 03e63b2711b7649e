#include "engine/ui/animator.h"

#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace engine::ui {

void Animator::Trigger(std::string_view name) {
    const auto found = clips.find(name);
    if (found == clips.end()) return;
    _playing = found->second;
    _elapsed = 0;
    _playing->pose(0);
}

std::optional<float> Animator::ClipLength(std::string_view name) const {
    const auto found = clips.find(name);
    return found == clips.end() ? std::nullopt : std::optional{found->second.seconds};
}

void Animator::OnFrame() {
    if (!_playing) return;
    _elapsed += unscaledTime ? Clock::UnscaledDelta() : Clock::Delta();
    const bool over = _elapsed >= _playing->seconds;
    _playing->pose(over ? 1 : _elapsed / _playing->seconds);
    if (over) _playing.reset();
}

}  // namespace engine::ui
