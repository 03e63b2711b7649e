#pragma once

#include <cstdint>

namespace engine {

/// The game's one clock, in seconds since launch. It stands still during a frame; only the frame loop moves it.
class Clock {
public:
    static constexpr float kFixedDelta = 0.02f;
    /// A longer frame counts as this long in game time, so that a hitch cannot snowball into ever more physics steps.
    static constexpr float kLongestDelta = 0.1f;

    /// Game time, which the time scale slows and stops. Inside a physics step, the time of that step.
    static float Time() { return static_cast<float>(_inPhysicsStep ? _fixedTime : _time); }
    /// The game time that this frame covers. Inside a physics step, the length of that step.
    static float Delta() { return _inPhysicsStep ? kFixedDelta : _delta; }
    static float UnscaledTime() { return static_cast<float>(_unscaledTime); }
    static float UnscaledDelta() { return _unscaledDelta; }
    static float FixedTime() { return static_cast<float>(_fixedTime); }
    static float FixedDelta() { return kFixedDelta; }
    /// For deadlines, which must stay exact after hours of play.
    static double PreciseTime() { return _time; }
    static double PreciseUnscaledTime() { return _unscaledTime; }
    static int64_t FrameCount() { return _frameCount; }

    static float TimeScale() { return _timeScale; }
    /// Takes effect with the next frame. A value that is negative or no number is refused.
    static void SetTimeScale(float scale);

    static bool InPhysicsStep() { return _inPhysicsStep; }
    /// How far game time has run past the last physics step, 0..1 of a step.
    static float StepFraction();

private:
    friend class FrameLoop;

    static void BeginFrame(double seconds);
    /// False when no further step is due in this frame.
    static bool BeginPhysicsStep();
    static void EndPhysicsStep() { _inPhysicsStep = false; }

    static inline double _time = 0;
    static inline double _unscaledTime = 0;
    static inline double _fixedTime = 0;
    static inline float _delta = 0;
    static inline float _unscaledDelta = 0;
    static inline float _timeScale = 1;
    static inline int64_t _frameCount = 0;
    static inline bool _inPhysicsStep = false;
};

}  // namespace engine
