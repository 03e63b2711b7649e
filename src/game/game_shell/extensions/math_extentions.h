#pragma once

#include <cstdint>

#include "engine/core/layers.h"
#include "engine/core/math.h"

namespace game {

namespace MathExtentions {

/// Wraps into minValue..maxValue, both included.
inline int Repeat(int value, int minValue, int maxValue) {
    const int64_t count = std::max<int64_t>(int64_t{maxValue} - minValue + 1, 1);
    return static_cast<int>(minValue + ((int64_t{value} - minValue) % count + count) % count);
}
/// Wraps into minValue up to, not including, maxValue.
inline float Repeat(float value, float minValue, float maxValue) {
    return minValue + engine::Repeat(value - minValue, maxValue - minValue);
}
inline float AbsClamp(float value, float minValue = 0, float maxValue = 1) {
    return engine::Clamp(std::abs(value), minValue, maxValue);
}
/// Halves go to the even neighbour.
inline int ToInt(float value) { return engine::RoundToInt(value); }
/// Packs -1..1 into a byte, with 0 at 128.
inline uint8_t ToByte01(float value) { return static_cast<uint8_t>(engine::Clamp(value * 128 + 128, 0, 255)); }
inline float ToFloat01(uint8_t value) { return static_cast<float>(value - 128) / 128; }

}  // namespace MathExtentions

namespace MaskExtentions {

inline bool LayerInMask(engine::LayerMask mask, int layer) { return mask.Has(layer & (engine::kLayerCount - 1)); }

}  // namespace MaskExtentions

namespace VectorExtentions {

inline engine::Vec3 ZeroHeight(engine::Vec3 v) { return {v.x, 0, v.z}; }

/// Follows a moving target the same way at any frame rate: the exact solution of p' = speed (target - p) for a target
/// that moved evenly during `time`.
inline engine::Vec3 SuperSmoothLerp(engine::Vec3 currentPos, engine::Vec3 targetOldPos, engine::Vec3 targetCurrentPos,
                                    float time, float speed) {
    if (speed * time <= 0) return currentPos;
    const engine::Vec3 lag = (targetCurrentPos - targetOldPos) / (speed * time);
    return targetCurrentPos - lag + (currentPos - targetOldPos + lag) * std::exp(-speed * time);
}

}  // namespace VectorExtentions

namespace Vector3Extention {

inline engine::Vec3 AddConstToXY(engine::Vec3 v, float value) { return v + engine::Vec3{value, value, 0}; }

}  // namespace Vector3Extention
}  // namespace game
