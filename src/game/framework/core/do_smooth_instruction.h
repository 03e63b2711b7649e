#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/routine.h"

namespace game {

/// Moves a number or a vector to a target at constant speed: `co_await DoSmoothInstruction{0, 1, 2, set}.Run()`.
class DoSmoothInstruction {
public:
    DoSmoothInstruction(float current, float target, float duration, std::function<void(float)> onChange);
    DoSmoothInstruction(engine::Vec3 current, engine::Vec3 target, float duration,
                        std::function<void(engine::Vec3)> onChange);

    DoSmoothInstruction& OnComplete(std::function<void()> action);
    DoSmoothInstruction& SetUnscaleTime(bool unscaled);
    /// How many runs in all; a negative count never ends.
    DoSmoothInstruction& SetLoop(int loopCount, bool likeYoyo);
    /// Goes from the target to the start.
    DoSmoothInstruction& From();

    engine::Routine Run() const { return Play(*this); }

private:
    static engine::Routine Play(DoSmoothInstruction instruction);
    /// False when it has ended.
    bool Step();

    engine::Vec3 _startValue;
    engine::Vec3 _current;
    engine::Vec3 _target;
    float _multiplier;  ///< Units a second.
    bool _unscaledTime = false;
    int _loopCount = 0;
    bool _likeYoyo = false;
    std::function<void(float)> _changeFloat;  ///< Is told the first component.
    std::function<void(engine::Vec3)> _changeVector;
    std::vector<std::function<void()>> _complete;
};

namespace Utils {

/// The speed that covers the way in `duration`; 0 for no duration.
inline float CalcMultiplier(engine::Vec3 current, engine::Vec3 target, float duration) {
    return duration > 0 ? engine::Distance(current, target) / duration : 0;
}
inline float CalcMultiplier(float current, float target, float duration) {
    return duration > 0 ? std::abs(target - current) / duration : 0;
}

}  // namespace Utils
}  // namespace game
