#pragma once

#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace engine {

class SceneObject;
struct TweenState;

enum class LoopMode { Restart, Yoyo };

/// A change over time. It begins in the animation stage of this frame or the next, and ends silently when its target
/// is destroyed. This is a handle: every operation on one that has ended does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    /// Called with the eased progress, 0..1.
    using Apply = std::function<void(float)>;
    /// Called as the tween begins, after its delay: the moment to note where it starts from.
    using Begin = std::function<Apply()>;

    static void Install();

    Tween() = default;
    /// Eased with OutQuad, in game time.
    Tween(Ref<Tracked> target, float seconds, Begin begin);

    /// T is a float, a vector or a colour.
    template <typename T>
    static Tween Value(Ref<Tracked> target, T from, T to, float seconds,
                       std::type_identity_t<std::function<void(T)>> set) {
        return {target, seconds, [=] { return [=](float t) { set(Blend(from, to, t)); }; }};
    }
    static Tween Move(SceneObject& object, Vec3 position, float seconds);
    static Tween MoveY(SceneObject& object, float height, float seconds);
    static Tween MoveLocal(SceneObject& object, Vec3 position, float seconds);
    static Tween Rotate(SceneObject& object, Quat rotation, float seconds);
    static Tween RotateLocal(SceneObject& object, Quat rotation, float seconds);
    static Tween Scale(SceneObject& object, Vec3 scale, float seconds);
    /// Waits in real time, unless told otherwise.
    static Tween DelayedCall(Ref<Tracked> target, float seconds, std::function<void()> call);
    /// Plays the steps one after the other. They become its own: it sets their pace, and their handles go empty.
    static Tween Sequence(Ref<Tracked> target, const std::vector<Tween>& steps);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How many times it runs in all; with Yoyo, there and back are two.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    Tween SetRealTime(bool realTime = true) const;
    Tween OnComplete(std::function<void()> call) const;

    bool IsAlive() const { return static_cast<bool>(_state); }
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    /// Ends it where it stands, without its completion call.
    void Kill() const;

    static void KillAllOf(const Tracked& target);
    /// Returns those that were playing.
    static std::vector<Tween> PauseAll();

private:
    template <typename T>
    static T Blend(T from, T to, float t) {
        return t == 1 ? to : from + (to - from) * t;
    }
    static Color Blend(Color from, Color to, float t) { return Lerp(from, to, t); }

    Ref<TweenState> _state;
};

}  // namespace engine
