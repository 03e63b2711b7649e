/*
 * Steps a value toward its target once a frame and reports each position to a callback. The
 * setters adjust the instruction before Run() copies it into a routine, which calls Step() until
 * that returns false. Numbers travel as the x of a vector, so both kinds share the same stepping.
 */
#include "game/framework/core/do_smooth_instruction.h"

#include "engine/core/clock.h"

namespace game {

using namespace engine;

DoSmoothInstruction::DoSmoothInstruction(float current, float target, float duration,
                                         std::function<void(float)> onChange)
    : DoSmoothInstruction(Vec3{current, 0, 0}, Vec3{target, 0, 0}, duration, nullptr) {
    _changeFloat = std::move(onChange);
}

DoSmoothInstruction::DoSmoothInstruction(Vec3 current, Vec3 target, float duration, std::function<void(Vec3)> onChange)
    : _startValue(current),
      _current(duration > 0 ? current : target),
      _target(target),
      _multiplier(Utils::CalcMultiplier(current, target, duration)),
      _changeVector(std::move(onChange)) {}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(std::function<void()> action) {
    if (action) _complete.push_back(std::move(action));
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscaled) {
    _unscaledTime = unscaled;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int loopCount, bool likeYoyo) {
    // Holds the runs left after the first: 3 becomes 2, while 1 and 0 both mean a single run. A
    // negative count is kept and never counted down.
    _loopCount = loopCount > 0 ? loopCount - 1 : loopCount;
    _likeYoyo = likeYoyo;
    return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
    std::swap(_current, _target);
    return *this;
}

// Taken by value, so the routine owns its state: the instruction it was started from may be a
// temporary, and can be run again from its beginning.
Routine DoSmoothInstruction::Play(DoSmoothInstruction instruction) {
    while (instruction.Step()) co_await NextFrame();
}

bool DoSmoothInstruction::Step() {
    // Going from 0 to 1 in 2 s gives a multiplier of 0.5, so a frame of 0.02 s moves the value by
    // 0.01.
    _current = MoveTowards(_current, _target, (_unscaledTime ? Clock::UnscaledDelta() : Clock::Delta()) * _multiplier);
    // Within 0.00001 of the target the value snaps to it, so that the exact comparison below can
    // end the run.
    if (LengthSquared(_target - _current) < 1e-10f) _current = _target;
    if (_changeFloat) _changeFloat(_current.x);
    if (_changeVector) _changeVector(_current);
    if (_current != _target) return true;

    if (_loopCount == 0) {
        // Reached only after the last run, once the change callback has been given the target
        // itself.
        for (const auto& action : _complete) action();
        return false;
    }
    if (_likeYoyo) {
        // The ends trade places: after 0 to 1, the target is 0 and the start is 1, so the next run
        // goes back from where the value stands.
        _target = std::exchange(_startValue, _current);
    } else {
        _current = _startValue;
    }
    if (_loopCount > 0) --_loopCount;
    return true;
}

}  // namespace game
