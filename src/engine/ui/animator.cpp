/*
 * Plays one clip at a time by calling its pose function with a progress from 0 to 1. Trigger
 * starts a clip, either called directly or from SetBool when a changed bool matches a transition,
 * and OnFrame advances it until its length is reached.
 */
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

int Animator::StringToHash(std::string_view name) {
    static std::map<std::string, int, std::less<>> ids;
    const auto known = ids.find(name);
    // Ids count up from 1 in the order in which names are first seen.
    if (known != ids.end()) return known->second;
    return ids.emplace(std::string(name), static_cast<int>(ids.size()) + 1).first->second;
}

void Animator::SetBool(int id, bool value) {
    // A bool not set before counts as false, so a first false is no change and triggers nothing.
    if (std::exchange(_bools[id], value) == value) return;
    for (const Transition& transition : transitions) {
        if (transition.value == value && StringToHash(transition.parameter) == id) Trigger(transition.clip);
    }
}

bool Animator::GetBool(int id) const {
    const auto found = _bools.find(id);
    return found != _bools.end() && found->second;
}

void Animator::OnFrame() {
    if (!_playing) return;
    _elapsed += unscaledTime ? Clock::UnscaledDelta() : Clock::Delta();
    // A clip of 0 seconds is over on its first frame, so it is never divided by; the last pose is
    // exactly 1 however far the frame overshot.
    const bool over = _elapsed >= _playing->seconds;
    _playing->pose(over ? 1 : _elapsed / _playing->seconds);
    if (over) _playing.reset();
}

}  // namespace engine::ui
