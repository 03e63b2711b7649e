#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// A smooth function through key points. It is flat before the first key and after the last, and 0 without keys.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// Left out, a slope is chosen so that the curve never overshoots its keys.
        std::optional<float> inSlope;
        std::optional<float> outSlope;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
    explicit Curve(std::vector<Key> keys);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue) {
        return {{startTime, startValue}, {endTime, endValue}};
    }
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue) {
        return {{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}};
    }

    float Evaluate(float time) const;
    /// In order of time, with every slope filled in.
    std::span<const Key> Keys() const { return _keys; }

private:
    float NaturalSlope(size_t index) const;

    std::vector<Key> _keys;
};

}  // namespace engine
