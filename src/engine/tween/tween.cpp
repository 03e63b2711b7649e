/*
 * Changes values over time on behalf of a target. The list here owns a state per tween, and a
 * Tween is a handle to one. The first seek past the delay calls `begin`, which reads the starting
 * value and returns the closure that applies each later step. AdvanceAll, hooked into the frame
 * loop by Install, adds the elapsed time, seeks each running tween and finally erases those whose
 * life has ended. A sequence takes states out of that cycle and seeks them itself.
 */
#include "engine/tween/tween.h"

#include <limits>

#include "engine/core/clock.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Seek places the tween from an absolute time, not a step, so the frame loop and a sequence can
// both drive it, and a sequence can take it back.
struct TweenState : Tracked {
    using Tracked::EndLife;

    Ref<Tracked> target;
    Tween::Begin begin;
    // Empty until `begin` has run, which also tells whether the tween has started.
    Tween::Apply apply;
    std::function<void()> onComplete;
    double elapsed = 0;
    double duration = 0;  ///< Of one loop.
    double delay = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool paused = false;
    bool complete = false;

    double Length() const {
        // A delay of 1, a duration of 2 and 3 loops give 7. Infinity keeps an endless tween from
        // ever reaching its end.
        return loops == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
    }

    /// Shows the state at `time`, counted from before the delay.
    void Seek(double time) {
        constexpr double kRounding = 1e-6;
        const bool atEnd = time >= Length() - kRounding;
        // Once begun, a time within the delay is not skipped: it shows the start again, as a
        // repeating sequence needs.
        if (!target || (time < delay && !apply) || (atEnd && complete)) return;
        if (!apply) apply = begin();

        // With a delay of 1, a duration of 2 and 3 loops, time 4 gives 1.5 turns: loop 1, progress
        // 0.5. At the end it is 3 turns and loop 2, so progress is 1 and not 0. Under Yoyo odd
        // loops run backwards, so 2 loops finish where they began. A duration of 0 must not be
        // divided by.
        const double turns = atEnd ? loops : duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
        const double loop = atEnd ? loops - 1 : std::floor(turns);
        const auto progress = static_cast<float>(turns - loop);
        const bool backwards = loopMode == LoopMode::Yoyo && std::fmod(loop, 2) == 1;
        complete = atEnd;
        apply(Eased(ease, backwards ? 1 - progress : progress));
    }
};

namespace {

std::vector<std::shared_ptr<TweenState>> tweens;

void Advance(TweenState& tween) {
    tween.elapsed += tween.realTime ? Clock::UnscaledDelta() : Clock::Delta();
    tween.Seek(tween.elapsed);
    // Applying the value may have killed this very tween, and then it does not complete.
    if (!tween.complete || !tween.Id().IsAlive()) return;
    tween.EndLife();
    // The target is tested again because the last step may have destroyed it.
    if (tween.onComplete && tween.target) tween.onComplete();
}

void AdvanceAll() {
    // By index, and only those there now: a completion may start others.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        // Refers to the state and not to its slot in the list, so it holds when a completion makes
        // the list grow.
        TweenState& tween = *tweens[i];
        if (!tween.target) tween.EndLife();
        if (tween.paused || !tween.Id().IsAlive()) continue;
        try {
            Advance(tween);
        } catch (const std::exception& error) {
            // Ended, so that it does not fail again every frame.
            tween.EndLife();
            ReportFailure("a tween", error);
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->Id().IsAlive(); });
}

// Each step gets the time left over by those before it. With lengths 2 and 3, time 4 finishes the
// first and puts the second at 2. Steps not yet reached are left untouched. A step's completion is
// called when it newly reaches its end, so again on each pass of a looping sequence.
void SeekSteps(std::span<const std::shared_ptr<TweenState>> steps, double time) {
    for (const auto& step : steps) {
        const bool wasComplete = step->complete;
        step->Seek(time);
        if (step->complete && !wasComplete && step->onComplete) step->onComplete();
        time -= step->Length();
        if (time < 0) return;
    }
}

/// Moves one property of an object from where it is when the tween begins.
template <typename T>
Tween Toward(SceneObject& object, T (Transform::*get)() const, void (Transform::*set)(T), T to, float seconds) {
    // The outer closure runs when the tween begins and reads `from` then, so a delayed tween
    // starts from where the object is by that time. The object is captured by reference; Seek
    // tests the target before it calls either closure.
    return {object, seconds, [=, &object] {
                return [=, &object, from = (object.*get)()](float t) {
                    if constexpr (std::same_as<T, Quat>) {
                        (object.*set)(glm::slerp(from, to, t));
                    } else {
                        (object.*set)(glm::mix(from, to, t));
                    }
                };
            }};
}

}  // namespace

void Tween::Install() {
    FrameLoop::Add(Stage::Animation, AdvanceAll);
    FrameLoop::Add(Stage::Shutdown, [] { tweens.clear(); });
}

Tween::Tween(Ref<Tracked> target, float seconds, Begin begin)
    : _state(tweens.emplace_back(std::make_shared<TweenState>()).get()) {
    _state->target = target;
    // A negative or NaN length becomes 0, which finishes on the first step after the delay.
    _state->duration = seconds > 0 ? seconds : 0;
    _state->begin = std::move(begin);
}

Tween Tween::Move(SceneObject& object, Vec3 position, float seconds) {
    return Toward(object, &Transform::Position, &Transform::SetPosition, position, seconds);
}

Tween Tween::MoveY(SceneObject& object, float height, float seconds) {
    return {object, seconds, [height, &object] {
                return [height, &object, from = object.Position().y](float t) {
                    // Reads the position at every step, so something else may move the object
                    // along x and z meanwhile.
                    object.SetPosition(WithY(object.Position(), Blend(from, height, t)));
                };
            }};
}

Tween Tween::MoveLocal(SceneObject& object, Vec3 position, float seconds) {
    return Toward(object, &Transform::LocalPosition, &Transform::SetLocalPosition, position, seconds);
}

Tween Tween::Rotate(SceneObject& object, Quat rotation, float seconds) {
    return Toward(object, &Transform::Rotation, &Transform::SetRotation, rotation, seconds);
}

Tween Tween::RotateLocal(SceneObject& object, Quat rotation, float seconds) {
    return Toward(object, &Transform::LocalRotation, &Transform::SetLocalRotation, rotation, seconds);
}

Tween Tween::Scale(SceneObject& object, Vec3 scale, float seconds) {
    return Toward(object, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}

Tween Tween::DelayedCall(Ref<Tracked> target, float seconds, std::function<void()> call) {
    // The tween changes nothing and only its length counts. It runs on unscaled time, and the call
    // is dropped if the target goes first.
    return Tween{target, seconds, [] { return [](float) {}; }}.SetRealTime().OnComplete(std::move(call));
}

Tween Tween::Sequence(Ref<Tracked> target, const std::vector<Tween>& steps) {
    std::vector<std::shared_ptr<TweenState>> owned;
    double length = 0;
    for (const Tween& step : steps) {
        // Finds the owning pointer behind the handle; a step whose state is no longer listed is
        // passed over.
        const auto found = std::ranges::find(tweens, step._state.Get(), &std::shared_ptr<TweenState>::get);
        if (found == tweens.end()) continue;
        // An endless step would never let the next one begin, so it is played once.
        if (step._state->loops == kForever) step.SetLoops(1);
        length += owned.emplace_back(*found)->Length();
        // Stops AdvanceAll from driving the step as well. `owned` keeps the state, and Seek does
        // not ask whether its life has ended.
        step.Kill();
    }
    // At the end it aims past the total, so rounding cannot leave the last step unfinished. With
    // lengths 2 and 3, t = 0.8 gives time 4, and t = 1 gives 6.
    const Apply seek = [owned, length](float t) { SeekSteps(owned, t == 1 ? length + 1 : t * length); };
    // Linear, because `t` stands for time here and each step applies its own ease.
    return Tween{target, static_cast<float>(length), [seek] { return seek; }}.SetEase(Ease::Linear);
}

Tween Tween::SetEase(Ease ease) const {
    if (_state) _state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (_state) _state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    if (!_state) return *this;
    // Any negative count means endless, and 0 is raised to 1.
    _state->loops = count < 0 ? kForever : std::max(count, 1);
    _state->loopMode = mode;
    return *this;
}

Tween Tween::SetRealTime(bool realTime) const {
    if (_state) _state->realTime = realTime;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
    if (_state) _state->onComplete = std::move(call);
    return *this;
}

bool Tween::IsPlaying() const { return _state && !_state->paused; }

void Tween::Pause() const {
    if (_state) _state->paused = true;
}

void Tween::Play() const {
    if (_state) _state->paused = false;
}

void Tween::Kill() const {
    if (_state) _state->EndLife();
}

void Tween::KillAllOf(const Tracked& target) {
    for (const auto& tween : tweens) {
        // Only ends them and leaves the erasing to AdvanceAll, so this can be called from a
        // completion while the list is being walked.
        if (tween->target == &target) tween->EndLife();
    }
}

std::vector<Tween> Tween::PauseAll() {
    std::vector<Tween> stopped;
    for (const auto& state : tweens) {
        Tween tween;
        tween._state = state.get();
        // Asked before pausing, so the result holds just those that were running, and playing them
        // again leaves alone any that were paused earlier.
        if (tween.IsPlaying()) stopped.push_back(tween);
        tween.Pause();
    }
    return stopped;
}

}  // namespace engine
